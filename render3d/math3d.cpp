// The transform class MATRIX and the vector functions used to light a face.
// Everything is computed in 32-bit floats; nothing is allocated.
#include "render3d/MATH3D.h"

#include <cmath>

namespace {

// Points at element (r, c) of a row-major matrix given as 16 floats.
inline float& At(float* m, int r, int c) { return m[4 * r + c]; }

}  // namespace

MATRIX::MATRIX() {
  MainMatrix.ElemPtr = &MainMatrix.Element[0][0];
  UsageMatrix.ElemPtr = &UsageMatrix.Element[0][0];
  TempMatrix.ElemPtr = &TempMatrix.Element[0][0];
  Identity(MainMatrix.ElemPtr);
}

void MATRIX::Identity(float* MatPtr) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) At(MatPtr, r, c) = r == c ? 1.0f : 0.0f;
}

void MATRIX::Multiply(float* Dest, float* ptr1, float* ptr2) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      At(Dest, i, j) = At(ptr1, i, 0) * At(ptr2, 0, j) + At(ptr1, i, 1) * At(ptr2, 1, j) +
                       At(ptr1, i, 2) * At(ptr2, 2, j) + At(ptr1, i, 3) * At(ptr2, 3, j);
}

void MATRIX::Copy(float* dest, float* src) {
  for (int i = 0; i < 16; ++i) dest[i] = src[i];
}

void MATRIX::Scale(float sx, float sy, float sz) {
  float* usage = UsageMatrix.ElemPtr;
  Identity(usage);
  At(usage, 0, 0) = sx;
  At(usage, 1, 1) = sy;
  At(usage, 2, 2) = sz;
  Multiply(TempMatrix.ElemPtr, usage, MainMatrix.ElemPtr);
  Copy(MainMatrix.ElemPtr, TempMatrix.ElemPtr);
}

void MATRIX::Rotate(float NX, float NY, float NZ) {
  float* usage = UsageMatrix.ElemPtr;
  // The sines and cosines are taken in double precision and stored as floats.
  const float cx = float(std::cos(double(NX))), sx = float(std::sin(double(NX)));
  const float cy = float(std::cos(double(NY))), sy = float(std::sin(double(NY)));
  const float cz = float(std::cos(double(NZ))), sz = float(std::sin(double(NZ)));

  Identity(usage);  // about x
  At(usage, 1, 1) = cx;
  At(usage, 1, 2) = sx;
  At(usage, 2, 1) = -sx;
  At(usage, 2, 2) = cx;
  Multiply(TempMatrix.ElemPtr, MainMatrix.ElemPtr, usage);
  Copy(MainMatrix.ElemPtr, TempMatrix.ElemPtr);

  Identity(usage);  // about y
  At(usage, 0, 0) = cy;
  At(usage, 0, 2) = -sy;
  At(usage, 2, 0) = sy;
  At(usage, 2, 2) = cy;
  Multiply(TempMatrix.ElemPtr, MainMatrix.ElemPtr, usage);
  Copy(MainMatrix.ElemPtr, TempMatrix.ElemPtr);

  Identity(usage);  // about z
  At(usage, 0, 0) = cz;
  At(usage, 0, 1) = sz;
  At(usage, 1, 0) = -sz;
  At(usage, 1, 1) = cz;
  Multiply(TempMatrix.ElemPtr, MainMatrix.ElemPtr, usage);
  Copy(MainMatrix.ElemPtr, TempMatrix.ElemPtr);
}

void MATRIX::Translate(float xt, float yt, float zt) {
  float* usage = UsageMatrix.ElemPtr;
  Identity(usage);
  At(usage, 3, 0) = xt;
  At(usage, 3, 1) = yt;
  At(usage, 3, 2) = zt;
  Multiply(TempMatrix.ElemPtr, MainMatrix.ElemPtr, usage);
  Copy(MainMatrix.ElemPtr, TempMatrix.ElemPtr);
}

void MATRIX::Transform(OBJECT* obj) {
  if (!obj || !obj->Vertex) return;
  float* m = MainMatrix.ElemPtr;
  for (int v = 0; v < obj->NumVertices; ++v) {
    VERTEX& p = obj->Vertex[v];
    const float x = p.xObject, y = p.yObject, z = p.zObject;
    p.xWorld = x * At(m, 0, 0) + y * At(m, 1, 0) + z * At(m, 2, 0) + At(m, 3, 0);
    p.yWorld = x * At(m, 0, 1) + y * At(m, 1, 1) + z * At(m, 2, 1) + At(m, 3, 1);
    p.zWorld = x * At(m, 0, 2) + y * At(m, 1, 2) + z * At(m, 2, 2) + At(m, 3, 2);
  }
}

void CalcPolyNormal(POLYGON* Poly) {
  const VERTEX& v0 = *Poly->Vertex[0];
  const VERTEX& v1 = *Poly->Vertex[1];
  const VERTEX& v2 = *Poly->Vertex[2];
  VECTOR vect1{v0.xWorld - v1.xWorld, v0.yWorld - v1.yWorld, v0.zWorld - v1.zWorld, 0.0f};
  VECTOR vect2{v2.xWorld - v1.xWorld, v2.yWorld - v1.yWorld, v2.zWorld - v1.zWorld, 0.0f};
  Poly->Normal = CrossProduct(&vect1, &vect2);
}

void Normalize(VECTOR* Vect) {
  const double x = Vect->xComp, y = Vect->yComp, z = Vect->zComp;
  Vect->Length = float(std::sqrt(x * x + y * y + z * z));
  // A zero vector (a face whose first corners coincide or lie on one line)
  // has no direction: it stays zero and its Length 0 tells the caller so.
  if (Vect->Length == 0.0f) return;
  Vect->xComp /= Vect->Length;
  Vect->yComp /= Vect->Length;
  Vect->zComp /= Vect->Length;
}

float DotProduct(VECTOR* Vect1, VECTOR* Vect2) {
  return Vect1->xComp * Vect2->xComp + Vect1->yComp * Vect2->yComp + Vect1->zComp * Vect2->zComp;
}

VECTOR CrossProduct(VECTOR* Vect1, VECTOR* Vect2) {
  const VECTOR& a = *Vect1;
  const VECTOR& b = *Vect2;
  return VECTOR{a.yComp * b.zComp - a.zComp * b.yComp, a.zComp * b.xComp - a.xComp * b.zComp,
                a.xComp * b.yComp - a.yComp * b.xComp, 0.0f};
}
