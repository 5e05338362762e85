// The model-file reader: the sample tetrahedron, the odd vertex, polygon and
// colour lines the format allows, how blocks open and close, the missing-file
// message, and files that would store outside the object's arrays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/image_files.h"
#include "render3d/LOADPOLY.h"

namespace {

const char* const kTetrahedron =
    "; sample model\n"
    "SOLID_OBJECT_TYPE\n"
    "{\n"
    "VERTICES=4\n"
    "POLYGONS=4\n"
    "OBJECTSHADING=FLAT\n"
    "}\n"
    "BEGIN\n"
    "VERT0 <0,0,0>\n"
    "VERT1 <100,0,0>\n"
    "VERT2 <0,100,0>\n"
    "VERT3 <0,0,100>\n"
    "POLY0 3 0,1,2\n"
    "{\n"
    "RGB 255,0,0\n"
    "}\n"
    "POLY1 3 0,3,1\n"
    "{\n"
    "RGB 0,255,0\n"
    "}\n"
    "POLY2 3 0,2,3 {\n"
    "RGB 0,0,255\n"
    "}\n"
    "POLY3 3 1,3,2 {\n"
    "RGB 255,255,0\n"
    "}\n"
    "END\n";

// Four vertices and ten polygons, then the body lines given.
std::string WithBody(const std::string& lines) {
  return "{\nVERTICES=4\nPOLYGONS=10\n}\nBEGIN\n" + lines + "END\n";
}

struct Rgb {
  int R, G, B;
  bool operator==(const Rgb& o) const { return R == o.R && G == o.G && B == o.B; }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.R << "," << c.G << "," << c.B << ")";
}

Rgb ColorOf(const OBJECT& obj, int poly) {
  const tagRGBQUAD& c = obj.Polygon[poly].Color;
  return Rgb{c.rgbRed, c.rgbGreen, c.rgbBlue};
}

// The vertex numbers of a polygon's corners.
std::vector<int> Corners(const OBJECT& obj, int poly) {
  std::vector<int> out;
  for (int i = 0; i < obj.Polygon[poly].NumVertices; ++i)
    out.push_back(int(obj.Polygon[poly].Vertex[i] - obj.Vertex));
  return out;
}

std::vector<float> Position(const OBJECT& obj, int vertex) {
  const VERTEX& v = obj.Vertex[vertex];
  return {v.xObject, v.yObject, v.zObject};
}

// Every count matches its array and every corner points into the vertex array.
void ExpectSound(const OBJECT& obj) {
  ASSERT_GE(obj.NumVertices, 0);
  ASSERT_GE(obj.NumPolygons, 0);
  ASSERT_EQ(obj.Vertex == nullptr, obj.NumVertices == 0);
  ASSERT_EQ(obj.Polygon == nullptr, obj.NumPolygons == 0);
  for (int p = 0; p < obj.NumPolygons; ++p) {
    const POLYGON& poly = obj.Polygon[p];
    ASSERT_GE(poly.NumVertices, 0);
    ASSERT_EQ(poly.Vertex == nullptr, poly.NumVertices == 0) << "polygon " << p;
    for (int i = 0; i < poly.NumVertices; ++i) {
      ASSERT_GE(poly.Vertex[i], obj.Vertex) << "polygon " << p;
      ASSERT_LT(poly.Vertex[i], obj.Vertex + obj.NumVertices) << "polygon " << p;
    }
  }
}

struct ObjectDeleter {
  void operator()(OBJECT* obj) const { FreeObject(obj); }
};
using ObjectPtr = std::unique_ptr<OBJECT, ObjectDeleter>;

class ModelFile : public image_files::LoaderTest {
 protected:
  // Writes the text as a model file, loads it and checks the result is sound.
  ObjectPtr Load(const std::string& text) {
    std::string path = Write("model.3-d", std::vector<uint8_t>(text.begin(), text.end()));
    ObjectPtr obj(LoadObject(path.c_str()));
    EXPECT_NE(obj, nullptr);
    if (obj) ExpectSound(*obj);
    EXPECT_TRUE(Backend->Boxes.empty());
    return obj;
  }
};

TEST_F(ModelFile, SampleTetrahedron) {
  ObjectPtr obj = Load(kTetrahedron);
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->PolygonType, SOLID_OBJECT_TYPE);
  EXPECT_EQ(obj->ShadeMethod, FLAT_SHADING);
  ASSERT_EQ(obj->NumVertices, 4);
  ASSERT_EQ(obj->NumPolygons, 4);
  EXPECT_EQ(Position(*obj, 1), (std::vector<float>{100, 0, 0}));
  EXPECT_EQ(Position(*obj, 2), (std::vector<float>{0, 100, 0}));
  EXPECT_EQ(Position(*obj, 3), (std::vector<float>{0, 0, 100}));
  const std::vector<int> corners[4] = {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}};
  const Rgb colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(Corners(*obj, p), corners[p]) << p;
    EXPECT_EQ(ColorOf(*obj, p), colors[p]) << p;
    EXPECT_EQ(obj->Polygon[p].Color.rgbReserved, 0);
    EXPECT_EQ(obj->Polygon[p].Distance, 0);
  }
  EXPECT_EQ(obj->Vertex[3].xWorld, 0);
  EXPECT_EQ(obj->Vertex[3].xScreen, 0);
  EXPECT_EQ(obj->xScale, 0);
}

TEST_F(ModelFile, CommentsReadTheSameOutsideColourBlocks) {
  // Every line but those of the colour blocks (the RGB lines and the "}"
  // after them) gets a comment that would change the model if it were read.
  std::string commented, line, previous;
  for (const char* c = kTetrahedron; *c; ++c) {
    if (*c != '\n') {
      line += *c;
      continue;
    }
    bool colourBlock = line.rfind("RGB", 0) == 0 || (line == "}" && previous.rfind("RGB", 0) == 0);
    commented += line + (colourBlock ? "" : " ; VERT3 <9,9,9> POLY0 3 1,1,1 } END {") + "\n";
    previous = line;
    line.clear();
  }
  ObjectPtr plain = Load(kTetrahedron);
  ObjectPtr obj = Load(commented);
  ASSERT_TRUE(obj && plain);
  ASSERT_EQ(obj->NumPolygons, 4);
  for (int v = 0; v < 4; ++v) EXPECT_EQ(Position(*obj, v), Position(*plain, v));
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(Corners(*obj, p), Corners(*plain, p));
    EXPECT_EQ(ColorOf(*obj, p), ColorOf(*plain, p));
  }
}

TEST_F(ModelFile, ColourBlockLinesAreNotCutAtSemicolons) {
  ObjectPtr obj = Load(WithBody("POLY1 3 0,1,2 {\n; RGB 7,8,9\nx ; }\nVERT0 <5,5,5>\n"));
  ASSERT_TRUE(obj);
  EXPECT_EQ(ColorOf(*obj, 1), (Rgb{7, 8, 9}));
  EXPECT_EQ(Position(*obj, 0), (std::vector<float>{5, 5, 5}));  // the block had closed
}

// ---- Lines of the body -------------------------------------------------------

struct VertexCase {
  const char* Line;
  bool Sets;  // vertex 3 := Position; otherwise nothing changes
  std::vector<float> Position;
};

void PrintTo(const VertexCase& c, std::ostream* os) { *os << c.Line; }

class VertexLine : public ModelFile, public ::testing::WithParamInterface<VertexCase> {};

TEST_P(VertexLine, SetsVertexThreeOrNothing) {
  const VertexCase& c = GetParam();
  ObjectPtr obj = Load(WithBody(std::string(c.Line) + "\n"));
  ASSERT_TRUE(obj);
  for (int v = 0; v < 4; ++v)
    EXPECT_EQ(Position(*obj, v), (c.Sets && v == 3 ? c.Position : std::vector<float>{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(ModelFile, VertexLine,
                         ::testing::Values(VertexCase{"VERT3 <1, -2, 3>", true, {1, -2, 3}},
                                           VertexCase{"VERT3 <1 ,2,3>", false, {}},
                                           VertexCase{"VERT 3 <1,2,3>", false, {}},
                                           VertexCase{"VERT3 <1,2,3", true, {1, 2, 3}},
                                           VertexCase{"VERT3\t<+4,-0,6> tail", true, {4, 0, 6}},
                                           VertexCase{"vert3 <1,2,3>", false, {}},
                                           // outside the declared count
                                           VertexCase{"VERT4 <1,2,3>", false, {}},
                                           VertexCase{"VERT-1 <1,2,3>", false, {}},
                                           VertexCase{
                                               "VERT99999999999999999999 <1,2,3>", false, {}}));

struct PolygonCase {
  const char* Line;
  int Polygon;               // -1: the line is ignored
  std::vector<int> Corners;  // of that polygon
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.Line; }

class PolygonLine : public ModelFile, public ::testing::WithParamInterface<PolygonCase> {};

// Polygon 1 starts as 3,2,1; an ignored line leaves every polygon as it was.
TEST_P(PolygonLine, SetsOnePolygonsCornersOrNothing) {
  const PolygonCase& c = GetParam();
  ObjectPtr obj = Load(WithBody("POLY1 3 3,2,1\n" + std::string(c.Line) + "\n"));
  ASSERT_TRUE(obj);
  for (int p = 0; p < 10; ++p) {
    std::vector<int> expected = p == c.Polygon ? c.Corners
                                : p == 1       ? std::vector<int>{3, 2, 1}
                                               : std::vector<int>{};
    EXPECT_EQ(Corners(*obj, p), expected) << "polygon " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ModelFile, PolygonLine,
    ::testing::Values(PolygonCase{"POLY2 4 0,1,2,3", 2, {0, 1, 2, 3}},
                      PolygonCase{"POLY2 4 0, 1, 2, 3", 2, {0, 1, 2, 3}},
                      PolygonCase{"POLY010 3 1,2,3", 8, {1, 2, 3}},
                      PolygonCase{"POLY0x9 2 3,2", 9, {3, 2}},
                      PolygonCase{"POLY1 3 0,1,2", 1, {0, 1, 2}},  // a later line replaces
                      PolygonCase{"POLY1 0", 1, {}},
                      PolygonCase{"POLY2 4 0,1,2", 2, {0, 1, 2, 0}},  // a missing corner reads 0
                      PolygonCase{"POLY2 3 0 ,1,2", 2, {0, 0, 1}},    // blank before a separator
                      // far more corners than the line can list: cut to its length
                      PolygonCase{"POLY2 1000000000 0,1,2", 2, {0, 1, 2, 0, 0, 0, 0}},
                      // ignored: a polygon or a corner the object lacks
                      PolygonCase{"POLY10 3 0,1,2", -1, {}}, PolygonCase{"POLY2 3 0,1,4", -1, {}},
                      PolygonCase{"POLY2 3 0,-1,2", -1, {}},
                      PolygonCase{"POLY2 3 0,1,99999999999999999999", -1, {}}));

struct ColourCase {
  const char* Line;
  Rgb Color;  // of polygon 1
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.Line; }

class ColourLine : public ModelFile, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourLine, ColoursThePolygonNamedLast) {
  const ColourCase& c = GetParam();
  ObjectPtr obj = Load(WithBody("POLY1 3 0,1,2\n{\n" + std::string(c.Line) + "\n}\n"));
  ASSERT_TRUE(obj);
  EXPECT_EQ(ColorOf(*obj, 1), c.Color);
  EXPECT_EQ(ColorOf(*obj, 0), (Rgb{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(ModelFile, ColourLine,
                         ::testing::Values(ColourCase{"RGB=255,128,0", {255, 128, 0}},
                                           ColourCase{"RGB 255,128,0", {255, 128, 0}},
                                           ColourCase{"RGB 300,0,0", {44, 0, 0}},
                                           ColourCase{"RGB 0x40,0100,64", {64, 64, 64}},
                                           ColourCase{"RGB 1, 2, 3", {1, 2, 3}},
                                           ColourCase{"RGB 1 ,2,3", {1, 0, 2}},
                                           ColourCase{"RGB", {0, 0, 0}},
                                           ColourCase{"rgb 1,2,3", {0, 0, 0}}));

// ---- Blocks --------------------------------------------------------------------

TEST_F(ModelFile, OnlyTopLevelKeywordsMayBeLowerCase) {
  ObjectPtr obj =
      Load("wire_object_type\n{\nVERTICES=4\nvertices=8\n}\nbegin\nVERT0 <1,2,3>\nEND\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->PolygonType, WIRE_OBJECT_TYPE);
  EXPECT_EQ(obj->NumVertices, 4);  // the lower-case key was not read
  EXPECT_EQ(Position(*obj, 0), (std::vector<float>{1, 2, 3}));
}

TEST_F(ModelFile, LowerCaseEndDoesNotEndTheBody) {
  ObjectPtr obj = Load(WithBody("VERT0 <1,1,1>\nend\nVERT0 <2,2,2>\n"));
  ASSERT_TRUE(obj);
  EXPECT_EQ(Position(*obj, 0), (std::vector<float>{2, 2, 2}));
}

TEST_F(ModelFile, HeaderKeysOnTheOpeningLineAreNotRead) {
  ObjectPtr obj =
      Load("SOLID_OBJECT_TYPE\n{ VERTICES=4 }\n{\nPOLYGONS=2 }\nUNDEFINED_OBJECT_TYPE\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->NumVertices, 0);
  EXPECT_EQ(obj->NumPolygons, 2);  // keys on the closing line are read
  EXPECT_EQ(obj->PolygonType, UNDEFINED_OBJECT_TYPE);
}

TEST_F(ModelFile, SeveralKeysOnOneHeaderLine) {
  ObjectPtr obj = Load("{\nVERTICES=3 POLYGONS=2 OBJECTSHADING=GOURAUD\n}\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->NumVertices, 3);
  EXPECT_EQ(obj->NumPolygons, 2);
  EXPECT_EQ(obj->ShadeMethod, GOURAUD_SHADING);
}

TEST_F(ModelFile, ShadingKeepsItsValueForAnUnknownName) {
  ObjectPtr obj = Load("{\nOBJECTSHADING=LAMBERT\nOBJECTSHADING=PHONG\n}\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->ShadeMethod, LAMBERT_SHADING);
}

TEST_F(ModelFile, TheHeadersClosingLineMayOpenTheBody) {
  ObjectPtr obj = Load("{\nVERTICES=1\n} BEGIN\nVERT0 <1,2,3>\nEND\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(Position(*obj, 0), (std::vector<float>{1, 2, 3}));
}

TEST_F(ModelFile, TheLineClosingAColourBlockMayEndTheBody) {
  ObjectPtr obj = Load(
      "{\nVERTICES=4\nPOLYGONS=1\n}\nBEGIN\nPOLY0 3 0,1,2 {\nRGB 1,2,3 } END\nVERT0 <9,9,9>\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(ColorOf(*obj, 0), (Rgb{1, 2, 3}));
  EXPECT_EQ(Position(*obj, 0), (std::vector<float>{0, 0, 0}));
}

TEST_F(ModelFile, ABlockOnOneLineDoesNotReadItsColour) {
  ObjectPtr obj = Load(WithBody("POLY1 3 0,1,2 { RGB 1,2,3 }\nVERT0 <4,4,4>\n"));
  ASSERT_TRUE(obj);
  EXPECT_EQ(ColorOf(*obj, 1), (Rgb{0, 0, 0}));
  EXPECT_EQ(Position(*obj, 0), (std::vector<float>{4, 4, 4}));
}

TEST_F(ModelFile, LongLinesAreReadInPiecesOf299Characters) {
  ObjectPtr obj = Load(WithBody(std::string(299, 'x') + "VERT1 <5,6,7>\n" + std::string(298, 'x') +
                                "VERT2 <5,6,7>\n"));
  ASSERT_TRUE(obj);
  EXPECT_EQ(Position(*obj, 1), (std::vector<float>{5, 6, 7}));
  EXPECT_EQ(Position(*obj, 2), (std::vector<float>{0, 0, 0}));  // split inside its word
}

// ---- Files that could not be trusted before ---------------------------------------

TEST_F(ModelFile, AMissingFileIsReportedAndGivesNull) {
  std::string path = (Dir / "Nowhere.3-d").string();
  EXPECT_EQ(LoadObject(path.c_str()), nullptr);
  EXPECT_EQ(Backend->Boxes, std::vector<std::string>{"Error | Could Not Open File:  " + path});
  EXPECT_EQ(Backend->Styles, std::vector<UINT>{MB_OK});
}

TEST_F(ModelFile, AFolderCannotBeOpened) {
  std::filesystem::create_directory(Dir / "Folder.3-d");
  std::string path = (Dir / "Folder.3-d").string();
  EXPECT_EQ(LoadObject(path.c_str()), nullptr);
  EXPECT_EQ(Backend->Boxes, std::vector<std::string>{"Error | Could Not Open File:  " + path});
}

TEST_F(ModelFile, TheNameIsMatchedWithoutRegardToCase) {
  std::string text = kTetrahedron;
  Write("SHIP.3-D", std::vector<uint8_t>(text.begin(), text.end()));
  ObjectPtr obj(LoadObject((Dir / "Ship.3-d").string().c_str()));
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->NumPolygons, 4);
  EXPECT_TRUE(Backend->Boxes.empty());
}

TEST_F(ModelFile, AnEmptyFileGivesAnObjectWithNothingSet) {
  ObjectPtr obj = Load("");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->Vertex, nullptr);
  EXPECT_EQ(obj->Polygon, nullptr);
  EXPECT_EQ(obj->NumVertices + obj->NumPolygons + obj->PolygonType + obj->ShadeMethod, 0);
  EXPECT_EQ(obj->xScale + obj->yRotate + obj->zTranslate, 0);
}

TEST_F(ModelFile, LinesBeforeTheHeaderAreSkipped) {
  ObjectPtr obj = Load(
      "BEGIN\nVERT0 <1,2,3>\nPOLY0 3 0,0,0 {\nRGB 1,2,3\n}\nEND\n{\nVERTICES=1\nPOLYGONS=1\n}\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(Position(*obj, 0), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(obj->Polygon[0].NumVertices, 0);
  EXPECT_EQ(ColorOf(*obj, 0), (Rgb{0, 0, 0}));
}

TEST_F(ModelFile, AColourBlockBeforeAnyPolygonIsSkipped) {
  ObjectPtr obj = Load(WithBody("{\nRGB 1,2,3\n}\nPOLY0 3 0,1,2\n"));
  ASSERT_TRUE(obj);
  for (int p = 0; p < 10; ++p) EXPECT_EQ(ColorOf(*obj, p), (Rgb{0, 0, 0}));
}

TEST_F(ModelFile, AColourBlockAfterASkippedPolygonColoursNothing) {
  ObjectPtr obj = Load(WithBody("POLY1 3 0,1,2\nPOLY12 3 0,1,2 {\nRGB 1,2,3\n}\n"));
  ASSERT_TRUE(obj);
  for (int p = 0; p < 10; ++p) EXPECT_EQ(ColorOf(*obj, p), (Rgb{0, 0, 0}));
}

struct CountCase {
  const char* Header;
  int Vertices;
  int Polygons;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.Header; }

class Counts : public ModelFile, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Counts, OnlyCountsTheFileCouldDescribeAreKept) {
  ObjectPtr obj = Load(std::string("{\n") + GetParam().Header + "\n}\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->NumVertices, GetParam().Vertices);
  EXPECT_EQ(obj->NumPolygons, GetParam().Polygons);
}

INSTANTIATE_TEST_SUITE_P(
    ModelFile, Counts,
    ::testing::Values(CountCase{"VERTICES=-4 POLYGONS=-1", 0, 0},
                      CountCase{"VERTICES=2147483648000 POLYGONS=99999999999999999999", 0, 0},
                      CountCase{"VERTICES=100000 POLYGONS=5000", 0, 0},  // a 40-byte file
                      CountCase{"VERTICES=20 POLYGONS=0", 20, 0},        // up to its 27 bytes
                      CountCase{"VERTICES=2\nVERTICES=4\nPOLYGONS=3\nPOLYGONS=1", 4, 1},
                      CountCase{"VERTICES=4\nVERTICES=-1", 4, 0}));

// A 1000-byte file holding the header lines given: its count lines may make
// 4000 records in all, and a line that would pass that is ignored.
struct RepeatCase {
  const char* Name;
  const char* Line;  // repeated
  int Times;
  const char* Last;
  int Vertices;
  int Polygons;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.Name; }

class RepeatedCounts : public ModelFile, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedCounts, MakeAtMostFourTimesTheLargestCountInAll) {
  const RepeatCase& c = GetParam();
  std::string text = "{\n";
  for (int i = 0; i < c.Times; ++i) text += std::string(c.Line) + "\n";
  text += std::string(c.Last) + "\n}\n";
  ASSERT_LT(text.size(), 990u);
  text += ";" + std::string(998 - text.size(), '-') + "\n";
  ASSERT_EQ(text.size(), 1000u);
  ObjectPtr obj = Load(text);
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->NumVertices, c.Vertices);
  EXPECT_EQ(obj->NumPolygons, c.Polygons);
}

INSTANTIATE_TEST_SUITE_P(
    ModelFile, RepeatedCounts,
    ::testing::Values(RepeatCase{"PolygonsWithin", "POLYGONS=1000", 3, "POLYGONS=2", 0, 2},
                      RepeatCase{"PolygonsBeyond", "POLYGONS=1000", 4, "POLYGONS=2", 0, 1000},
                      RepeatCase{"VerticesBeyond", "VERTICES=1000", 4, "VERTICES=2", 1000, 0},
                      RepeatCase{"BothShareTheLimit", "VERTICES=1000\nPOLYGONS=1000", 2,
                                 "VERTICES=2", 1000, 1000}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ModelFile, ASecondVertexCountAfterPolygonsIsIgnored) {
  ObjectPtr obj = Load(
      "{\nVERTICES=4\nPOLYGONS=2\n}\nBEGIN\nVERT3 <1,2,3>\nPOLY0 3 1,2,3\nEND\n"
      "{\nVERTICES=8\n}\nBEGIN\nVERT7 <1,1,1>\nPOLY1 3 0,1,2\nEND\n");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->NumVertices, 4);
  EXPECT_EQ(Position(*obj, 3), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(Corners(*obj, 0), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Corners(*obj, 1), (std::vector<int>{0, 1, 2}));
}

TEST_F(ModelFile, AVertexCountIsReadOnceNoPolygonHasCornersAgain) {
  const std::string start = "{\nVERTICES=4\nPOLYGONS=2\n}\nBEGIN\nPOLY0 3 1,2,3\nPOLY1 3 0,1,2\n";
  ObjectPtr one = Load(start + "POLY0 0\nEND\n{\nVERTICES=5\n}\n");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->NumVertices, 4) << "polygon 1 still has corners";
  ObjectPtr none = Load(start + "POLY0 0\nPOLY1 0\nEND\n{\nVERTICES=5\n}\n");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->NumVertices, 5);
}

TEST_F(ModelFile, ASecondPolygonCountStartsThePolygonsAfresh) {
  ObjectPtr obj = Load(
      "{\nVERTICES=4\nPOLYGONS=2\n}\nBEGIN\nPOLY0 3 1,2,3 {\nRGB 1,1,1\n}\nEND\n"
      "{\nPOLYGONS=3\nVERTICES=5\n}\nBEGIN\nVERT4 <1,1,1>\nPOLY2 3 4,1,2\nEND\n");
  ASSERT_TRUE(obj);
  ASSERT_EQ(obj->NumPolygons, 3);
  EXPECT_EQ(obj->NumVertices, 5);  // nothing pointed into the vertices any more
  EXPECT_EQ(Corners(*obj, 0), std::vector<int>{});
  EXPECT_EQ(ColorOf(*obj, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(Corners(*obj, 2), (std::vector<int>{4, 1, 2}));
}

struct CutCase {
  const char* Name;
  const char* Text;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.Name; }

class FileEndsInsideABlock : public ModelFile, public ::testing::WithParamInterface<CutCase> {};

// The read ends there, with everything read so far.
TEST_P(FileEndsInsideABlock, KeepsWhatWasRead) {
  ObjectPtr obj = Load(GetParam().Text);
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->NumVertices, 4);
}

INSTANTIATE_TEST_SUITE_P(
    ModelFile, FileEndsInsideABlock,
    ::testing::Values(CutCase{"Header", "{\nVERTICES=4\n"},
                      CutCase{"HeaderNoNewline", "{\nVERTICES=4"},
                      CutCase{"Body", "{\nVERTICES=4\nPOLYGONS=1\n}\nBEGIN\nVERT0 <1,2,3>"},
                      CutCase{"ColourBlock",
                              "{\nVERTICES=4\nPOLYGONS=1\n}\nBEGIN\nPOLY0 3 0,1,2 {\nRGB 1,2,3"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ModelFile, ColourReadJustBeforeTheEndIsKept) {
  ObjectPtr obj =
      Load("{\nVERTICES=4\nPOLYGONS=1\n}\nBEGIN\nVERT0 <1,2,3>\nPOLY0 3 0,1,2 {\nRGB 1,2,3");
  ASSERT_TRUE(obj);
  EXPECT_EQ(Position(*obj, 0), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(ColorOf(*obj, 0), (Rgb{1, 2, 3}));
}

TEST(FreeObject, AcceptsNull) { FreeObject(nullptr); }

}  // namespace
