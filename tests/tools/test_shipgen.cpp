// The ship model tool: the file it writes reads back as whole-number corners
// and coloured faces, every solid in it is closed, convex, flat-faced and
// wound clockwise from outside, and it is sized and placed for the title view.
// Its own checks refuse models that break those rules.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "tools/shipgen/check.h"
#include "tools/shipgen/ship.h"

namespace {

namespace fs = std::filesystem;

using Point = std::array<double, 3>;

// Empty Corners mean that the face has not been read yet, which is how the parser notices a
// repeated number. The colour starts at -1, outside the range 0 to 255 that the tests accept.
struct ParsedFace {
  std::vector<int> Corners;
  int Rgb[3] = {-1, -1, -1};
};

// A count of -1 means that its header line was missing. PointSeen tells a corner that was read
// from one still at its initial zeros. Faults are gathered in Errors, so that one bad line does
// not hide the next.
struct ParsedModel {
  long DeclaredVertices = -1, DeclaredPolygons = -1;
  std::vector<Point> Points;
  std::vector<bool> PointSeen;
  std::vector<ParsedFace> Faces;
  std::vector<std::string> Errors;
};

// Whole-line matchers for the three line forms of the clean file; each fills
// its numbers only when the line is exactly that form.
bool WholeLine(const std::string& line, int used) { return used == static_cast<int>(line.size()); }

// %n is not counted in the result of sscanf and is reached only if the closing bracket matched.
// "VERT5 <1,2,3" yields four numbers but leaves `used` at -1, which no line length equals, so the
// line is refused.
bool MatchVertex(const std::string& line, int* n, double point[3]) {
  int x = 0, y = 0, z = 0, used = -1;
  if (std::sscanf(line.c_str(), "VERT%d <%d,%d,%d>%n", n, &x, &y, &z, &used) != 4) return false;
  point[0] = x;
  point[1] = y;
  point[2] = z;
  return *n >= 0 && WholeLine(line, used);
}

// Reads the number and the declared count, then walks the comma-separated list by hand, as its
// length varies. The count is not compared with the list here; the parser does that.
bool MatchPolygon(const std::string& line, int* n, int* count, std::vector<int>* corners) {
  int used = -1;
  if (std::sscanf(line.c_str(), "POLY%d %d %n", n, count, &used) != 2 || used < 0) return false;
  for (size_t at = static_cast<size_t>(used);;) {
    // A digit is demanded before each number because stoi would also accept a sign or leading
    // spaces. This also refuses a trailing comma: after "1,2," the position is at the end of the
    // line and the next turn fails here.
    if (at >= line.size() || !std::isdigit(static_cast<unsigned char>(line[at]))) return false;
    size_t digits = 0;
    corners->push_back(std::stoi(line.substr(at), &digits));
    at += digits;
    if (at == line.size()) return *n >= 0;
    if (line[at++] != ',') return false;
  }
}

bool MatchColour(const std::string& line, int rgb[3]) {
  int used = -1;
  return std::sscanf(line.c_str(), "RGB %d,%d,%d%n", &rgb[0], &rgb[1], &rgb[2], &used) == 3 &&
         WholeLine(line, used);
}

// Reads the clean form the tool writes: a header block with the counts, then
// between BEGIN and END one line per corner and one line per face, each face
// followed by its own three-line colour block.
ParsedModel Parse(const std::string& text) {
  ParsedModel m;
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  size_t i = 0;
  for (; i < lines.size() && lines[i] != "BEGIN"; ++i) {
    // Both keys are nine characters long, so the value starts at position 9.
    if (lines[i].rfind("VERTICES=", 0) == 0) m.DeclaredVertices = std::stol(lines[i].substr(9));
    if (lines[i].rfind("POLYGONS=", 0) == 0) m.DeclaredPolygons = std::stol(lines[i].substr(9));
  }
  // Stop before the resizing below, where a count of -1 would turn into an enormous size.
  if (m.DeclaredVertices < 0 || m.DeclaredPolygons < 0 || i == lines.size()) {
    m.Errors.push_back("no header with both counts before BEGIN");
    return m;
  }
  m.Points.resize(m.DeclaredVertices);
  m.PointSeen.resize(m.DeclaredVertices);
  m.Faces.resize(m.DeclaredPolygons);
  for (++i; i < lines.size() && lines[i] != "END"; ++i) {
    const std::string& line = lines[i];
    int number = -1;
    double point[3];
    if (MatchVertex(line, &number, point)) {
      size_t n = static_cast<size_t>(number);
      if (n >= m.Points.size() || m.PointSeen[n]) {
        m.Errors.push_back("bad or repeated: " + line);
        continue;
      }
      m.Points[n] = {point[0], point[1], point[2]};
      m.PointSeen[n] = true;
      continue;
    }
    // A face takes four lines: the polygon, "{", the colour and "}". The bounds test comes first
    // so that the lines after it exist, and the colour line is looked at below only once `block`
    // is true.
    bool block = i + 3 < lines.size() && lines[i + 1] == "{" && lines[i + 3] == "}";
    ParsedFace face;
    int count = 0;
    if (!MatchPolygon(line, &number, &count, &face.Corners) || !block ||
        !MatchColour(lines[i + 2], face.Rgb)) {
      m.Errors.push_back("not a corner, nor a face with a colour block: " + line);
      // Only the current line is passed over, so the lines of a broken face's colour block are
      // reported as well.
      continue;
    }
    size_t n = static_cast<size_t>(number);
    if (n >= m.Faces.size() || !m.Faces[n].Corners.empty() ||
        face.Corners.size() != static_cast<size_t>(count))
      m.Errors.push_back("bad polygon number or corner count: " + line);
    else
      m.Faces[n] = face;
    // Skips the rest of the block; the loop's own step then moves to the next entry. This also
    // happens for a face with a bad number, whose block was well formed.
    i += 3;
  }
  if (i == lines.size()) m.Errors.push_back("no END line");
  // A declared face that never appeared still has no corners and is caught here. Later tests index
  // Points with these corner numbers unchecked, so they rely on Errors being empty.
  for (size_t f = 0; f < m.Faces.size(); ++f) {
    if (m.Faces[f].Corners.size() < 3)
      m.Errors.push_back("polygon " + std::to_string(f) + " has fewer than three corners");
    for (int c : m.Faces[f].Corners)
      if (size_t(c) >= m.Points.size())
        m.Errors.push_back("polygon " + std::to_string(f) + " names a missing corner");
  }
  return m;
}

Point Sub(Point a, Point b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(Point a, Point b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point Cross(Point a, Point b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// A zero vector gives not-a-number components instead of a failure; the negated comparisons in
// FaceFault are written so that such a normal is refused.
Point Unit(Point a) {
  double length = std::sqrt(Dot(a, a));
  return {a[0] / length, a[1] / length, a[2] / length};
}

// The tool runs once for the whole suite, and the tests only read the shared results, so they can
// run in any order.
class ShipFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process number keeps test processes running at the same time out of each other's folder.
    Dir = new fs::path(fs::temp_directory_path() / ("shipgen_test_" + std::to_string(getpid())));
    fs::create_directories(*Dir);
    std::string command = std::string(SHIPGEN_EXE) + " " + Dir->string() + " --preview " +
                          (*Dir / "preview.ppm").string();
    ExitCode = std::system(command.c_str());
    // If the tool wrote no file, the text stays empty and the parser reports the missing header,
    // so Model is set even after a failed run.
    std::ifstream in(*Dir / "Ship.3-d");
    std::stringstream text;
    text << in.rdbuf();
    Model = new ParsedModel(Parse(text.str()));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*Dir);
    delete Dir;
    delete Model;
  }
  static fs::path* Dir;
  static int ExitCode;
  static ParsedModel* Model;
};
fs::path* ShipFile::Dir = nullptr;
int ShipFile::ExitCode = -1;
ParsedModel* ShipFile::Model = nullptr;

TEST_F(ShipFile, ReadsBackAsWholeNumberCornersAndColouredFaces) {
  ASSERT_EQ(ExitCode, 0);
  const ParsedModel& m = *Model;
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(m.Errors.empty()) << m.Errors.front();
  EXPECT_TRUE(std::all_of(m.PointSeen.begin(), m.PointSeen.end(), [](bool b) { return b; }))
      << "a declared corner has no VERT line";
  EXPECT_GE(m.Faces.size(), 40u);
  EXPECT_LE(m.Faces.size(), 120u);
  for (size_t f = 0; f < m.Faces.size(); ++f)
    for (int value : m.Faces[f].Rgb) EXPECT_TRUE(value >= 0 && value <= 255) << "face " << f;
}

// Faces that share corners belong to one solid; returns each face's solid.
std::vector<int> SolidOfEachFace(const ParsedModel& m) {
  // Union-find over corner numbers: each corner starts as its own root, and each face joins its
  // corners. Faces 0,1,2 and 2,3,4 end with one root through corner 2.
  std::vector<int> parent(m.Points.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Follows the parents up to the root, shortening the path on the way so that later lookups stay
  // quick.
  auto root = [&](int p) {
    while (parent[p] != p) p = parent[p] = parent[parent[p]];
    return p;
  };
  for (const ParsedFace& face : m.Faces)
    for (int c : face.Corners) parent[root(c)] = root(face.Corners[0]);
  std::vector<int> solid;
  // A separate pass, because a later face can still join two groups and change the root of an
  // earlier one.
  for (const ParsedFace& face : m.Faces) solid.push_back(root(face.Corners[0]));
  return solid;
}

// The first fault of one face of a solid whose points are `points`, or "".
std::string FaceFault(const ParsedModel& m, const std::vector<int>& c,
                      const std::vector<int>& points, Point centre) {
  Point v1 = m.Points[c[1]];
  // For corners clockwise from outside this points outwards. With x to the right, y up and z
  // towards the viewer, (0,0,0), (0,1,0), (1,1,0) run clockwise and give (0,0,1).
  Point n = Unit(Cross(Sub(m.Points[c[0]], v1), Sub(m.Points[c[2]], v1)));  // the renderer's
  // The centre lies inside the solid, so it must be behind the face. Written as a negation, the
  // test also refuses a face whose first three corners are in line, as its normal is not a number.
  if (!(Dot(n, Sub(centre, v1)) < 0)) return "faces inwards";
  // No corner of a convex solid may stand in front of a face. The 1.5 units allow for corners that
  // lie on whole numbers and so cannot always meet a plane exactly.
  for (int p : points)
    if (Dot(n, Sub(m.Points[p], v1)) > 1.5) return "leaves its solid not convex";
  for (size_t i = 0; i < c.size(); ++i) {
    Point a = m.Points[c[i]], b = m.Points[c[(i + 1) % c.size()]];
    Point d = m.Points[c[(i + 2) % c.size()]];
    if (std::fabs(Dot(n, Sub(a, v1))) > 1.5) return "is not flat";
    // Each pair of successive edges must turn the same way, against the normal. A straight corner
    // or a repeated point gives zero and fails too.
    if (!(Dot(Cross(Sub(b, a), Sub(d, b)), n) < 0)) return "is not convex and clockwise";
  }
  return "";
}

TEST_F(ShipFile, EverySolidIsClosedConvexFlatFacedAndClockwiseFromOutside) {
  const ParsedModel& m = *Model;
  ASSERT_TRUE(m.Errors.empty());
  std::vector<int> solidOf = SolidOfEachFace(m);
  std::map<int, std::vector<int>> facesOf;
  for (size_t f = 0; f < m.Faces.size(); ++f) facesOf[solidOf[f]].push_back(int(f));
  EXPECT_GE(facesOf.size(), 4u) << "expected a hull, a turret, wings and more";
  for (const auto& [solid, faces] : facesOf) {
    std::map<std::pair<int, int>, int> walked;
    std::vector<int> points;
    for (int f : faces) {
      const std::vector<int>& c = m.Faces[f].Corners;
      // Counts edges with their direction. In a closed solid wound one way, neighbouring faces
      // walk their shared edge in opposite directions: 3-7 once and 7-3 once. A hole leaves an
      // edge without its return, and a face wound the wrong way walks one twice.
      for (size_t i = 0; i < c.size(); ++i) ++walked[{c[i], c[(i + 1) % c.size()]}];
      points.insert(points.end(), c.begin(), c.end());
    }
    for (const auto& [edge, count] : walked) {
      auto back = walked.find({edge.second, edge.first});
      EXPECT_TRUE(count == 1 && back != walked.end() && back->second == 1)
          << "edge " << edge.first << "-" << edge.second << " is not walked once each way";
    }
    // Corners shared by several faces were added once for each; without removing the repeats they
    // would weigh more in the centre.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    Point centre = {0, 0, 0};
    for (int p : points)
      for (int a = 0; a < 3; ++a) centre[a] += m.Points[p][a] / points.size();
    for (int f : faces)
      EXPECT_EQ(FaceFault(m, m.Faces[f].Corners, points, centre), "") << "face " << f;
  }
}

// Where the title view puts a model point: turned upside down about x, turned
// by `yAngle` about y, 1500 units away, projected at 100 about (250, 250).
std::array<double, 3> TitleView(Point p, double yAngle) {
  // Turning by 3.14 flips y, so a positive model y lands above 250 on the screen, where y grows
  // downwards. At angle 0 the point (1250,0,0) stays at depth 1500 and lands at x = 1250 * 100 /
  // 1500 + 250, about 333.
  double y = p[1] * std::cos(3.14) - p[2] * std::sin(3.14);
  double z = p[1] * std::sin(3.14) + p[2] * std::cos(3.14);
  double x = p[0] * std::cos(yAngle) + z * std::sin(yAngle);
  z = -p[0] * std::sin(yAngle) + z * std::cos(yAngle) + 1500;
  return {x * 100 / z + 250, y * 100 / z + 250, z};
}

TEST_F(ShipFile, IsCentredAndSizedForTheTitleView) {
  const ParsedModel& m = *Model;
  ASSERT_FALSE(m.Points.empty());
  Point low = m.Points[0], high = m.Points[0];
  double radius = 0;
  for (const Point& p : m.Points) {
    for (int a = 0; a < 3; ++a) low[a] = std::min(low[a], p[a]), high[a] = std::max(high[a], p[a]);
    radius = std::max(radius, std::sqrt(Dot(p, p)));
  }
  EXPECT_GE(high[0] - low[0], 2300);
  EXPECT_LE(high[0] - low[0], 2700);
  // It turns about its middle; its own middle sits near the eye's level.
  EXPECT_LE(std::fabs(low[0] + high[0]), 1);
  EXPECT_LE(std::fabs(low[2] + high[2]), 1);
  EXPECT_LE(std::fabs(low[1] + high[1]) / 2, 200);
  // With the eye 1500 away, this radius leaves about 200 units in front of it however the ship
  // turns; the sweep at the end checks the projected depths against 150 over a full turn.
  EXPECT_LE(radius, 1300);
  // Seen from the front it fills about a third of the 500-pixel playfield,
  // with the turret's barrel, which stands up from the middle, on top.
  double left = 500, right = 0, top = 500, topX = 0;
  for (const Point& p : m.Points) {
    std::array<double, 3> s = TitleView(p, 0);
    left = std::min(left, s[0]), right = std::max(right, s[0]);
    if (s[1] < top) top = s[1], topX = s[0];
  }
  // A width of 2500 at depth 1500 covers about 167 pixels; nearer and farther corners and the
  // permitted widths explain the margin.
  EXPECT_NEAR(right - left, 165, 25);
  EXPECT_NEAR(topX, 250, 10);
  EXPECT_LT(top, 250 - 20);
  for (double angle = 0; angle < 6.3; angle += 0.1)
    for (const Point& p : m.Points) ASSERT_GT(TitleView(p, angle)[2], 150);
}

TEST_F(ShipFile, PreviewShowsTheShipInEveryFrame) {
  std::ifstream in(*Dir / "preview.ppm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  in >> magic >> width >> height >> depth;
  // Takes the single whitespace byte that ends the header. Left in place, it would be read as the
  // first colour value and shift all the pixels by one byte.
  in.get();
  ASSERT_EQ(magic, "P6");
  ASSERT_EQ(width, 4 * 360);
  ASSERT_EQ(height, 2 * 360);
  std::vector<unsigned char> rgb(size_t(width) * height * 3);
  in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
  ASSERT_TRUE(in);
  for (int frame = 0; frame < 8; ++frame) {
    // The frames form two rows of four: frame 5 starts at left 360, top 360.
    int left = frame % 4 * 360, top = frame / 4 * 360, drawn = 0;
    // The frame's top left pixel serves as its background colour, and a pixel that differs from it
    // counts as drawn. This needs the ship to stay clear of that corner.
    const unsigned char* corner = &rgb[(size_t(top) * width + left) * 3];
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 360; ++x)
        drawn += !std::equal(corner, corner + 3, &rgb[(size_t(top + y) * width + left + x) * 3]);
    EXPECT_GT(drawn, 360 * 360 / 20) << "frame " << frame;
  }
}

TEST(ShipgenCommand, RefusesBadArgumentsAndUnwritableFolders) {
  std::string exe = SHIPGEN_EXE;
  // system() returns a wait status, from which the exit code must be extracted: 2 for bad
  // arguments, 1 for a folder that cannot be written.
  EXPECT_EQ(WEXITSTATUS(std::system((exe + " 2>/dev/null").c_str())), 2);
  EXPECT_EQ(WEXITSTATUS(std::system((exe + " a --view b 2>/dev/null").c_str())), 2);
  EXPECT_EQ(WEXITSTATUS(std::system((exe + " /nonexistent/folder 2>/dev/null").c_str())), 1);
}

// Each broken rule is named by the tool's own checks, which guard the build.
TEST(ShipgenChecks, NameEachBrokenRule) {
  ASSERT_TRUE(CheckModel(BuildShip()).empty());
  struct Case {
    const char* Broken;
    void (*Break)(Model&);
    const char* Expected;
  };
  const Case cases[] = {
      {"a face turned inside out",
       [](Model& s) {
         std::vector<int>& c = s.Solids[0].Faces[2].Corners;
         std::reverse(c.begin(), c.end());
       },
       "faces inwards"},
      {"a corner pulled off its face's plane",
       [](Model& s) {
         Solid& solid = s.Solids[0];
         solid.Points[solid.Faces[0].Corners[3]].Y += 40;
       },
       "is not flat"},
      {"too few faces", [](Model& s) { s.Solids.resize(2); }, "it must have 40 to 120"},
      {"too narrow",
       [](Model& s) {
         for (Solid& solid : s.Solids)
           for (Vec3& p : solid.Points) p.X = std::round(p.X * 0.8);
       },
       "units wide"},
      {"moved off centre",
       [](Model& s) {
         Move(s, {0, 0, 30});
       },
       "not centred along z"},
      {"a point too near the eye", [](Model& s) { s.Solids[0].Points[0].Z = 1400; },
       "from the centre"},
      {"a hole in a solid", [](Model& s) { s.Solids[1].Faces.pop_back(); }, "is not closed"},
      {"a point off whole numbers", [](Model& s) { s.Solids[2].Points[0].X += 0.5; },
       "off whole numbers"},
  };
  for (const Case& c : cases) {
    Model ship = BuildShip();
    c.Break(ship);
    std::vector<std::string> problems = CheckModel(ship);
    bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(c.Expected) != std::string::npos;
    });
    EXPECT_TRUE(named) << c.Broken << ": no problem mentions \"" << c.Expected << "\"";
  }
}

}  // namespace
