// The software renderer: perspective projection onto the surface, back-face
// culling, the painter's depth sort, Lambert shading with one fixed light and a
// scan-line filler that writes one palette index per face into the surface.
#pragma once

#include <cstdint>

#include "gfx/MEMDC.h"
#include "render3d/TYPES.h"

// The light of DrawObject: Vector points towards it, in viewer coordinates.
// The other fields are carried but never set or read.
struct LIGHT {
  VECTOR Vector;
  int32_t Deviation;
  BYTE RedLight;
  BYTE GreenLight;
  BYTE BlueLight;
};

// Faces with a corner nearer to the eye than this (zWorld below it, or at or
// behind the eye) are not drawn: their projection is meaningless or enormous.
constexpr float kNearDistance = 1.0f;

// Maps every vertex to a pixel: Dist / zWorld scales x and y about the fixed
// centre (250, 250), truncated towards zero. A vertex at or behind the eye
// (zWorld <= 0) gets the centre; results are held within +-2^30. Mem is not read.
void Project(MEM_DC* Mem, OBJECT* obj, int Dist);

// Sorts the faces far to near, then shades and fills every face that has
// three corners or more, lies wholly beyond kNearDistance, faces the viewer
// and has a normal of non-zero length.
void DrawObject(MEM_DC* Mem, OBJECT* obj);

// Orders the faces by decreasing Distance; equal distances keep their order.
// With two faces or more, every face's Distance is first set to its mean
// corner depth (the running sum truncated after every corner; 0 for a face
// without corners); fewer faces are left as they are, Distance included. The
// order is the one a bubble sort by Distance gives, found in O(n log n) time.
void SortPolygons(OBJECT* obj);

// 1 when the face is turned away from the eye (or seen edge-on) and is to be
// skipped, 0 when it is drawn; faces of fewer than three corners give 0.
int BackfaceCull(POLYGON* Poly);

// Fills the face's screen area with the surface palette's index nearest to
// Color. Each row covers the columns from the first crossing of the outline up
// to, not including, the second; rows and columns are clipped to the surface,
// whatever the coordinates. Always returns 0.
int DrawPolygon(MEM_DC* Mem, POLYGON* Poly, tagRGBQUAD Color);
