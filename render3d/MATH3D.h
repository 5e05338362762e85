// Vector and matrix math of the 3D renderer: the 4 x 4 transform that takes a
// model into viewer coordinates, and the small vector functions that light a face.
// Points are row vectors multiplied on the left (p' = p * M); angles in radians.
#pragma once

#include "render3d/TYPES.h"

// One matrix, row-major: element (r, c) is ElemPtr[4 * r + c].
struct MATRIX4x4 {
  float Element[4][4];
  float* ElemPtr;  // &Element[0][0], set by the MATRIX constructor
};

// The transform being built. MainMatrix accumulates; UsageMatrix and
// TempMatrix are scratch space that each operation fills before reading.
class MATRIX {
 public:
  MATRIX4x4 MainMatrix;
  MATRIX4x4 UsageMatrix;
  MATRIX4x4 TempMatrix;

  // Points the three ElemPtr at their own elements; MainMatrix starts as the identity.
  MATRIX();
  MATRIX(const MATRIX&) = delete;
  MATRIX& operator=(const MATRIX&) = delete;

  // Writes the identity matrix into the 16 floats at MatPtr.
  void Identity(float* MatPtr);
  // Writes xWorld, yWorld, zWorld of every vertex from its object coordinates
  // and MainMatrix; the object coordinates stay as they are.
  void Transform(OBJECT* obj);
  // MainMatrix := S * MainMatrix: the scale acts on the model first.
  void Scale(float sx, float sy, float sz);
  // MainMatrix := MainMatrix * Rx(NX) * Ry(NY) * Rz(NZ).
  void Rotate(float NX, float NY, float NZ);
  // MainMatrix := MainMatrix * T.
  void Translate(float xt, float yt, float zt);
  // Dest := ptr1 * ptr2; Dest must be neither operand.
  void Multiply(float* Dest, float* ptr1, float* ptr2);
  // Copies the 16 floats of src to dest.
  void Copy(float* dest, float* src);
};

// The face's normal from its first three corners (world positions), not
// normalised: (V0 - V1) x (V2 - V1). Needs at least three corners.
void CalcPolyNormal(POLYGON* Poly);

// Records the magnitude in Length and scales the vector to unit length. A
// vector of length zero stays zero, with Length 0.
void Normalize(VECTOR* Vect);

// The scalar product of the three components; Length plays no part.
float DotProduct(VECTOR* Vect1, VECTOR* Vect2);

// Vect1 x Vect2; the result's Length is 0 until Normalize sets it.
VECTOR CrossProduct(VECTOR* Vect1, VECTOR* Vect2);
