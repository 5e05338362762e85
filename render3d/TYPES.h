// The records of a 3D model: directions, corners, flat faces and whole objects,
// in viewer coordinates (eye at the origin, x right, y down, z away from it).
#pragma once

#include <cstdint>

#include "host/gdi.h"

// The colour record the faces carry: blue, green, red, reserved.
typedef RGBQUAD tagRGBQUAD;

// What the model file says an object is made of (OBJECT::PolygonType).
constexpr int32_t UNDEFINED_OBJECT_TYPE = 0;
constexpr int32_t WIRE_OBJECT_TYPE = 1;
constexpr int32_t SOLID_OBJECT_TYPE = 2;

// How the model file asks for the object to be shaded (OBJECT::ShadeMethod).
// The renderer shades every face by Lambert's rule whatever is asked.
constexpr int32_t FLAT_SHADING = 0;
constexpr int32_t LAMBERT_SHADING = 1;
constexpr int32_t GOURAUD_SHADING = 2;

// A direction with its length; Length is only what Normalize last recorded.
struct VECTOR {
  float xComp;
  float yComp;
  float zComp;
  float Length;
};

// One corner: as read from the model file, after the transform, on screen.
struct VERTEX {
  float xObject, yObject, zObject;
  float xWorld, yWorld, zWorld;
  int32_t xScreen, yScreen;
};

// One flat face. Vertex holds NumVertices pointers into the owning object's
// vertex array; Normal and Distance are worked out at draw time.
struct POLYGON {
  tagRGBQUAD Color;
  VERTEX** Vertex;
  VECTOR Normal;
  int32_t NumVertices;
  int32_t Distance;
};

// A whole model. It owns its vertex array, its polygon array and each
// polygon's corner array (LoadObject makes them, FreeObject releases them).
// The scale, rotation and translation fields are kept for the record only:
// the transform comes from the caller's MATRIX.
struct OBJECT {
  float xScale, yScale, zScale;
  float xRotate, yRotate, zRotate;
  float xTranslate, yTranslate, zTranslate;
  VERTEX* Vertex;
  int32_t NumVertices;
  POLYGON* Polygon;
  int32_t NumPolygons;
  int32_t PolygonType;
  int32_t ShadeMethod;
};
