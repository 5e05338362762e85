// The high-score table: ten names and scores, best first, kept in the section
// "Scores" of the settings file as "score, name" under the keys High1 ... High10.
#include "app/highscores.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Zorvites.h"
#include "app/resource.h"
#include "app/utf8.h"
#include "host/dialog.h"
#include "host/profile.h"
#include "host/window.h"

char Names[10][50];
int Scores[10];

namespace {

const char* const IniFile = "Zorvites.ini";
const char* const Section = "Scores";
constexpr int NameLength = 49;
// A value is read with room for the bytes after its 49th, so that its cut can
// keep a character whole.
constexpr int ValueLength = 49;
constexpr int ValueLookahead = 3;

void MakeKey(int rank, char (&key)[16]) { std::snprintf(key, sizeof key, "High%d", rank); }

// The number at the start of a value as the standard conversion reads it
// (blanks, a sign, digits; 0 without digits). A number beyond the range of a
// score is held at the nearest end of that range instead of overflowing.
int ScoreOf(const char* value) {
  long long number = std::strtoll(value, nullptr, 10);
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

// The name part of a value, split at commas as the standard tokenizer splits
// it: leading commas skipped, the first field up to the next comma, the second
// field after the run of commas that follows, up to the next comma or the
// end. The blank that saving puts after the comma is dropped. A value without
// a second field gives an empty name.
void NameOf(const char* value, char* name) {
  name[0] = '\0';
  const char* field = value + std::strspn(value, ",");
  if (*field == '\0') return;
  field += std::strcspn(field, ",");
  field += std::strspn(field, ",");
  if (*field == '\0') return;
  if (*field == ' ') ++field;
  size_t length = std::strcspn(field, ",");
  if (length > size_t(NameLength)) length = size_t(NameLength);
  std::memcpy(name, field, length);
  name[length] = '\0';
}

void SaveScores() {
  for (int rank = 1; rank <= 10; ++rank) {
    char key[16];
    MakeKey(rank, key);
    char value[16 + sizeof Names[0]];
    std::snprintf(value, sizeof value, "%d, %.*s", Scores[rank - 1], NameLength, Names[rank - 1]);
    WritePrivateProfileStringA(Section, key, value, IniFile);
  }
}

}  // namespace

void LoadScores() {
  for (int rank = 1; rank <= 10; ++rank) {
    char key[16];
    MakeKey(rank, key);
    char value[ValueLength + ValueLookahead + 1];
    GetPrivateProfileStringA(Section, key, "Unknown", value, sizeof value, IniFile);
    value[game::Utf8Cut(value, std::strlen(value), size_t(ValueLength))] = '\0';
    Scores[rank - 1] = ScoreOf(value);
    NameOf(value, Names[rank - 1]);
  }
}

void AddHigh(char* Name, int Score) {
  // Our mend: the entry goes into the table as the file holds it now, not as
  // it was read at start-up (the original's), so that another copy's new
  // entries are kept. The read and the save are one stretch of the settings
  // service, under its lock.
  LoadScores();
  int slot = 0;
  while (slot < 10 && Scores[slot] > Score) ++slot;
  if (slot == 10) return;
  for (int j = 9; j > slot; --j) {
    Scores[j] = Scores[j - 1];
    std::memcpy(Names[j], Names[j - 1], sizeof Names[j]);
  }
  Scores[slot] = Score;
  size_t length = Name ? game::Utf8Cut(Name, std::strlen(Name), size_t(NameLength)) : 0;
  if (length) std::memcpy(Names[slot], Name, length);
  Names[slot][length] = '\0';
  SaveScores();
}

int ScoresDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  switch (message) {
    case WM_INITDIALOG:
      LoadScores();  // the table as the file holds it now
      for (int i = 0; i < 10; ++i) {
        SendDlgItemMessageA(hDlg, IDC_NAME_LIST, LB_ADDSTRING, 0, LPARAM(Names[i]));
        char score[16];
        std::snprintf(score, sizeof score, "%d", Scores[i]);
        SendDlgItemMessageA(hDlg, IDC_SCORE_LIST, LB_ADDSTRING, 0, LPARAM(score));
      }
      break;
    case WM_COMMAND:
      if (wParam == IDOK) EndDialog(hDlg, 1);
      break;
    case WM_CLOSE:
      EndDialog(hDlg, 1);
      break;
    default:
      break;
  }
  return 0;
}

int NewHighDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  switch (message) {
    case WM_INITDIALOG: {
      char line[32];
      std::snprintf(line, sizeof line, "High Score: %d", Game.Score);
      SetDlgItemTextA(hDlg, IDC_SCORE_LINE, line);
      // Deliberately not the first tab stop (OK): the name field takes the
      // typing at once, and the fire key still in use cannot press OK.
      SetFocus(GetDlgItem(hDlg, IDC_NAME_EDIT));
      break;
    }
    case WM_COMMAND:
      if (wParam == IDOK) EndDialog(hDlg, 1);
      break;
    case WM_CLOSE:
      EndDialog(hDlg, 1);
      break;
    case WM_DESTROY: {  // however the dialog was closed, the entry is kept
      char name[250];
      GetDlgItemTextA(hDlg, IDC_NAME_EDIT, name, sizeof name);
      AddHigh(name, Game.Score);
      DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_HIGHSCORES), GetParent(hDlg),
                      ScoresDlgProc, 0);
      break;
    }
    default:
      break;
  }
  return 0;
}
