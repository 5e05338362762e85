// The model-file reader. Lines are read into a 300-character buffer and the
// keywords are found anywhere in a line; which part of the file a line stands
// in (top level, header block, body, colour block) decides how it is read.
#include "render3d/LOADPOLY.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/platform/data_file.h"
#include "host/window.h"

namespace {

constexpr int kLineSize = 300;  // a longer line is read in pieces of 299 characters
// No count may exceed this, however large the file: a model of a million
// faces is no model this renderer can draw.
constexpr long kMostRecords = 1L << 20;

// The largest model file read: some two thousand times the game's own ship.
constexpr size_t kLargestModel = size_t(16) << 20;

// The count lines of a file may make, in all, at most this many times the
// largest count it can describe (each such line makes a new zeroed array): a
// file that names its counts again and again must not take a time that grows
// with its size squared. A model names each count once.
constexpr long kCountsMade = 4;

struct Reader {
  const std::vector<uint8_t>* File;
  size_t At = 0;  // the next byte of the file to read
  char Buff[kLineSize];
  OBJECT* Obj;
  // The polygon named last, for the colour blocks; ULONG_MAX before any.
  unsigned long LastPoly = ULONG_MAX;
  // The largest vertex or polygon count this file can describe: every
  // record needs more than one byte of it.
  long MostRecords;
  long RecordsLeft;  // what the count lines may still make
  // The polygons of the current array whose corners point into the vertex array.
  long PolygonsWithCorners = 0;
};

// The next line as fgets gives it: up to and including its newline, at most
// kLineSize - 1 characters, zero-ended; false at the end of the file.
bool NextLine(Reader& r) {
  const std::vector<uint8_t>& file = *r.File;
  if (r.At >= file.size()) return false;
  size_t length = 0;
  while (length < size_t(kLineSize) - 1 && r.At < file.size()) {
    char c = char(file[r.At++]);
    r.Buff[length++] = c;
    if (c == '\n') break;
  }
  r.Buff[length] = '\0';
  return true;
}

void CutComment(char* line) {
  if (char* semicolon = std::strchr(line, ';')) *semicolon = '\0';
}

// Letters a to z only.
void ToUpper(char* line) {
  for (; *line; ++line)
    if (*line >= 'a' && *line <= 'z') *line = char(*line - 'a' + 'A');
}

// Moves past one separator character, but never past the end of the line:
// a field missing at the end of a line then reads as 0.
const char* SkipOne(const char* p) { return *p ? p + 1 : p; }

// strtoul in base 0 (0x hexadecimal, leading 0 octal); *p moves past the
// digits read and stays where it was when there are none (the result is then 0).
unsigned long ReadNumber(const char** p) {
  char* end;
  unsigned long value = std::strtoul(*p, &end, 0);
  *p = end;
  return value;
}

// True when `number` indexes an array of `count` records.
bool InRange(unsigned long number, int32_t count) {
  return count > 0 && number < static_cast<unsigned long>(count);
}

// ---- Header block ----------------------------------------------------------

// Takes `count` records from what the count lines may still make; false
// when that is not enough, and then nothing is taken.
bool TakeRecords(Reader& r, long count) {
  if (count > r.RecordsLeft) return false;
  r.RecordsLeft -= count;
  return true;
}

void FreePolygons(OBJECT& obj) {
  for (int i = 0; i < obj.NumPolygons; ++i) delete[] obj.Polygon[i].Vertex;
  delete[] obj.Polygon;
  obj.Polygon = nullptr;
  obj.NumPolygons = 0;
}

// A new zeroed vertex array of `count` records. A count the file cannot
// describe is ignored, and so is a second count once polygons point into
// the array that stands, or one beyond what the count lines may still make.
void SetVertexCount(Reader& r, long count) {
  OBJECT& obj = *r.Obj;
  if (count < 0 || count > r.MostRecords || r.PolygonsWithCorners > 0) return;
  if (!TakeRecords(r, count)) return;
  VERTEX* vertices = nullptr;
  if (count > 0 && !(vertices = new (std::nothrow) VERTEX[size_t(count)]())) return;
  delete[] obj.Vertex;
  obj.Vertex = vertices;
  obj.NumVertices = int32_t(count);
}

// A new zeroed polygon array of `count` records in place of any earlier one;
// a count the file cannot describe, or one beyond what the count lines may
// still make, is ignored.
void SetPolygonCount(Reader& r, long count) {
  OBJECT& obj = *r.Obj;
  if (count < 0 || count > r.MostRecords || !TakeRecords(r, count)) return;
  POLYGON* polygons = nullptr;
  if (count > 0 && !(polygons = new (std::nothrow) POLYGON[size_t(count)]())) return;
  FreePolygons(obj);
  obj.Polygon = polygons;
  obj.NumPolygons = int32_t(count);
  r.PolygonsWithCorners = 0;
}

void ApplyHeaderKeys(Reader& r) {
  if (const char* key = std::strstr(r.Buff, "VERTICES=")) SetVertexCount(r, std::atol(key + 9));
  if (const char* key = std::strstr(r.Buff, "POLYGONS=")) SetPolygonCount(r, std::atol(key + 9));
  if (const char* key = std::strstr(r.Buff, "OBJECTSHADING=")) {
    const char* rest = key + 14;
    if (std::strstr(rest, "FLAT"))
      r.Obj->ShadeMethod = FLAT_SHADING;
    else if (std::strstr(rest, "LAMBERT"))
      r.Obj->ShadeMethod = LAMBERT_SHADING;
    else if (std::strstr(rest, "GOURAUD"))
      r.Obj->ShadeMethod = GOURAUD_SHADING;
  }
}

// Reads up to and including the line with "}"; false when the file ends first.
bool ReadHeaderBlock(Reader& r) {
  while (!std::strchr(r.Buff, '}')) {
    if (!NextLine(r)) return false;
    CutComment(r.Buff);
    ApplyHeaderKeys(r);
  }
  return true;
}

// ---- Body ------------------------------------------------------------------

// "VERTn <x,y,z>": vertex n's object coordinates, when n is one of the object's.
void ApplyVertexLine(Reader& r) {
  const char* key = std::strstr(r.Buff, "VERT");
  if (!key) return;
  int x, y, z;
  if (std::sscanf(r.Buff, "%*s <%d,%d,%d>", &x, &y, &z) != 3) return;
  long number = std::atol(key + 4);
  if (number < 0 || number >= r.Obj->NumVertices) return;
  VERTEX& vertex = r.Obj->Vertex[number];
  vertex.xObject = float(x);
  vertex.yObject = float(y);
  vertex.zObject = float(z);
}

// "POLYn count a,b,c...": polygon n's corners. The line is skipped when n is
// not one of the object's polygons or a corner names a vertex it lacks. The
// count is cut to the characters left on the line, since every corner needs
// its separator.
void ApplyPolygonLine(Reader& r) {
  const char* key = std::strstr(r.Buff, "POLY");
  if (!key) return;
  OBJECT& obj = *r.Obj;
  const char* p = key + 4;
  unsigned long number = ReadNumber(&p);
  unsigned long count = ReadNumber(&p);
  r.LastPoly = number;
  if (!InRange(number, obj.NumPolygons)) return;
  count = std::min<unsigned long>(count, std::strlen(p));
  std::unique_ptr<VERTEX*[]> corners(count > 0 ? new VERTEX*[count] : nullptr);
  for (unsigned long i = 0; i < count; ++i) {
    p = SkipOne(p);
    unsigned long vertex = ReadNumber(&p);
    if (!InRange(vertex, obj.NumVertices)) return;
    corners[i] = &obj.Vertex[vertex];
  }
  POLYGON& poly = obj.Polygon[number];
  r.PolygonsWithCorners += long(count > 0) - long(poly.NumVertices > 0);
  delete[] poly.Vertex;
  poly.Vertex = corners.release();
  poly.NumVertices = int32_t(count);
}

// "RGB r,g,b" (one separator after RGB): the colour of the polygon named last.
void ApplyColourLine(Reader& r) {
  const char* key = std::strstr(r.Buff, "RGB");
  if (!key) return;
  const char* p = SkipOne(key + 3);
  unsigned long red = ReadNumber(&p);
  p = SkipOne(p);
  unsigned long green = ReadNumber(&p);
  p = SkipOne(p);
  unsigned long blue = ReadNumber(&p);
  if (!InRange(r.LastPoly, r.Obj->NumPolygons)) return;
  tagRGBQUAD& color = r.Obj->Polygon[r.LastPoly].Color;
  color.rgbRed = BYTE(red);  // each value keeps its low eight bits
  color.rgbGreen = BYTE(green);
  color.rgbBlue = BYTE(blue);
}

// Reads up to and including the line with "}"; its lines are not cut at ";".
bool ReadColourBlock(Reader& r) {
  while (!std::strchr(r.Buff, '}')) {
    if (!NextLine(r)) return false;
    ApplyColourLine(r);
  }
  return true;
}

// Reads up to and including the line with "END", each line through the
// vertex, polygon and colour-block rules in turn; false when the file ends first.
bool ReadBody(Reader& r) {
  while (!std::strstr(r.Buff, "END")) {
    if (!NextLine(r)) return false;
    CutComment(r.Buff);
    ApplyVertexLine(r);
    ApplyPolygonLine(r);
    if (std::strchr(r.Buff, '{') && !ReadColourBlock(r)) return false;
  }
  return true;
}

// ---- Top level -------------------------------------------------------------

void ApplyTypeKeyword(Reader& r) {
  if (std::strstr(r.Buff, "UNDEFINED_OBJECT_TYPE"))
    r.Obj->PolygonType = UNDEFINED_OBJECT_TYPE;
  else if (std::strstr(r.Buff, "WIRE_OBJECT_TYPE"))
    r.Obj->PolygonType = WIRE_OBJECT_TYPE;
  else if (std::strstr(r.Buff, "SOLID_OBJECT_TYPE"))
    r.Obj->PolygonType = SOLID_OBJECT_TYPE;
}

// Reads to the end of the file; a file that ends inside a block ends the read there.
void ReadModel(Reader& r) {
  while (NextLine(r)) {
    ToUpper(r.Buff);
    CutComment(r.Buff);
    ApplyTypeKeyword(r);
    if (std::strchr(r.Buff, '{') && !ReadHeaderBlock(r)) return;
    // The line with the header's "}" may itself open the body.
    if (std::strstr(r.Buff, "BEGIN") && !ReadBody(r)) return;
  }
}

// The model file's bytes; false when it cannot be opened, is not a regular
// file or is larger than any model.
bool ReadModelFile(const char* Filename, std::vector<uint8_t>* bytes) {
  if (!Filename) return false;
  return host::ReadDataFile(HostResolveDataPath(Filename), kLargestModel, bytes).Ok();
}

}  // namespace

OBJECT* LoadObject(const char* Filename) {
  if (HostDataFileRefused(Filename)) return nullptr;
  std::vector<uint8_t> bytes;
  if (!ReadModelFile(Filename, &bytes)) {
    std::string text = std::string("Could Not Open File:  ") + (Filename ? Filename : "");
    MessageBoxA(GetFocus(), text.c_str(), "Error", MB_OK);
    return nullptr;
  }
  Reader r{};
  r.File = &bytes;
  r.Obj = new OBJECT();
  r.LastPoly = ULONG_MAX;
  r.MostRecords = std::min(long(bytes.size()), kMostRecords);
  r.RecordsLeft = kCountsMade * r.MostRecords;
  ReadModel(r);
  return r.Obj;
}

void FreeObject(OBJECT* obj) {
  if (!obj) return;
  FreePolygons(*obj);
  delete[] obj->Vertex;
  delete obj;
}
