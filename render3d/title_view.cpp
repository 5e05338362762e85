// One frame of the turning ship on the title screen.
#include "render3d/title_view.h"

#include "render3d/DRAWPOLY.h"

void PlaceTitleShip(MEM_DC* Mem, MATRIX* Mat, OBJECT* obj, float XAngle, float YAngle, float ZAngle,
                    int32_t Trans) {
  Mat->Identity(Mat->MainMatrix.ElemPtr);
  Mat->Scale(1, 1, 1);
  Mat->Rotate(XAngle, YAngle, ZAngle);
  Mat->Translate(0, 0, static_cast<float>(Trans));
  Mat->Transform(obj);
  Project(Mem, obj, kTitleDist);
}

void DrawTitleShip(MEM_DC* Mem, MATRIX* Mat, OBJECT* obj, float XAngle, float YAngle, float ZAngle,
                   int32_t Trans) {
  PlaceTitleShip(Mem, Mat, obj, XAngle, YAngle, ZAngle, Trans);
  DrawObject(Mem, obj);
}
