// Writes the ship in the game's text model format (see writer.h).
#include "tools/shipgen/writer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Every conversion in `pattern` must be %ld, since the arguments are passed as longs; those a
// pattern doesn't use are ignored. The longest line, a vertex with four 20-character numbers,
// takes about 90 characters and fits the buffer.
void Append(std::string& text, const char* pattern, long a, long b = 0, long c = 0, long d = 0) {
  char line[120];
  std::snprintf(line, sizeof line, pattern, a, b, c, d);
  text += line;
}

}  // namespace

std::string ModelText(const Model& model) {
  std::string text = "; Ship.3-d: the fighter that turns on the title screen, made by shipgen\n";
  long vertices = 0;
  for (const Solid& solid : model.Solids) vertices += static_cast<long>(solid.Points.size());
  text += "SOLID_OBJECT_TYPE\n{\n";
  Append(text, "VERTICES=%ld\n", vertices);
  Append(text, "POLYGONS=%ld\n", FaceCount(model));
  text += "OBJECTSHADING=LAMBERT\n}\nBEGIN\n";
  long first = 0;
  for (const Solid& solid : model.Solids) {
    for (size_t i = 0; i < solid.Points.size(); ++i) {
      Vec3 p = solid.Points[i];
      Append(text, "VERT%ld <%ld,%ld,%ld>\n", first + static_cast<long>(i), std::lround(p.X),
             std::lround(p.Y), std::lround(p.Z));
    }
    first += static_cast<long>(solid.Points.size());
  }
  long polygon = 0;
  first = 0;
  for (const Solid& solid : model.Solids) {
    for (const Face& face : solid.Faces) {
      Append(text, "POLY%ld %ld", polygon++, static_cast<long>(face.Corners.size()));
      for (size_t i = 0; i < face.Corners.size(); ++i)
        Append(text, i == 0 ? " %ld" : ",%ld", first + face.Corners[i]);
      text += "\n{\n";
      Append(text, "RGB %ld,%ld,%ld\n}\n", face.Color.Red, face.Color.Green, face.Color.Blue);
    }
    first += static_cast<long>(solid.Points.size());
  }
  text += "END\n";
  return text;
}

bool WriteModel(const Model& model, const std::string& path, std::string* error) {
  std::string text = ModelText(model);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) {
    *error = path + ": could not write the whole file";
    return false;
  }
  return true;
}
