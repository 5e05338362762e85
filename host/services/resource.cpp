// Look-up of menus, dialog templates and bitmaps in the program's resource
// table, which the instance handle points to.
#include "host/resource.h"

namespace {

const RESOURCE_TABLE* Table(HINSTANCE instance) {
  return static_cast<const RESOURCE_TABLE*>(instance);
}

template <typename T>
const T* FindById(const T* items, int count, int id) {
  if (!items) return nullptr;
  for (int i = 0; i < count; ++i) {
    if (items[i].Id == id) return &items[i];
  }
  return nullptr;
}

}  // namespace

const MENU_RESOURCE* FindMenuResource(HINSTANCE instance, int id) {
  const RESOURCE_TABLE* table = Table(instance);
  return table ? FindById(table->Menus, table->MenuCount, id) : nullptr;
}

const DIALOG_TEMPLATE* FindDialogResource(HINSTANCE instance, int id) {
  const RESOURCE_TABLE* table = Table(instance);
  return table ? FindById(table->Dialogs, table->DialogCount, id) : nullptr;
}

const BITMAP_RESOURCE* FindBitmapResource(HINSTANCE instance, int id) {
  const RESOURCE_TABLE* table = Table(instance);
  return table ? FindById(table->Bitmaps, table->BitmapCount, id) : nullptr;
}
