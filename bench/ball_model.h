// A ball of any number of faces for the renderer's benchmarks: its points and
// faces, written as a model file or built straight into an OBJECT.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "render3d/TYPES.h"

namespace ball_model {

// `bands` bands by `segments` segments (2 * segments triangles at the poles,
// the rest quads), radius 1200, each face's corners clockwise from outside.
struct Ball {
  std::vector<std::array<double, 3>> Points;
  std::vector<std::vector<int>> Faces;
};

inline Ball MakeBall(int bands, int segments) {
  const double radius = 1200, pi = 3.14159265358979;
  Ball ball;
  std::vector<std::array<double, 3>>& points = ball.Points;
  points.push_back({0, -radius, 0});
  for (int b = 1; b < bands; ++b)
    for (int s = 0; s < segments; ++s) {
      double lat = pi * b / bands, lon = 2 * pi * s / segments;
      points.push_back({radius * std::sin(lat) * std::cos(lon), -radius * std::cos(lat),
                        radius * std::sin(lat) * std::sin(lon)});
    }
  points.push_back({0, radius, 0});
  auto ring = [&](int b, int s) { return 1 + (b - 1) * segments + (s % segments); };
  for (int s = 0; s < segments; ++s) {
    ball.Faces.push_back({0, ring(1, s), ring(1, s + 1)});
    for (int b = 1; b + 1 < bands; ++b)
      ball.Faces.push_back({ring(b, s), ring(b + 1, s), ring(b + 1, s + 1), ring(b, s + 1)});
    ball.Faces.push_back({ring(bands - 1, s), int(points.size()) - 1, ring(bands - 1, s + 1)});
  }
  for (std::vector<int>& face : ball.Faces) {
    // Outward normal ((V0 - V1) x (V2 - V1) along the centre): clockwise from outside.
    const auto &p0 = points[face[0]], &p1 = points[face[1]], &p2 = points[face[2]];
    double a[3], b[3], n[3], c[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      a[i] = p0[i] - p1[i];
      b[i] = p2[i] - p1[i];
      for (int v : face) c[i] += points[v][i];
    }
    n[0] = a[1] * b[2] - a[2] * b[1];
    n[1] = a[2] * b[0] - a[0] * b[2];
    n[2] = a[0] * b[1] - a[1] * b[0];
    if (n[0] * c[0] + n[1] * c[1] + n[2] * c[2] < 0) std::reverse(face.begin(), face.end());
  }
  return ball;
}

// The colour of face `f`: varied, never dark.
inline std::array<int, 3> FaceColour(size_t f) {
  return {int(60 + f * 37 % 190), int(80 + f * 53 % 170), int(100 + f * 71 % 150)};
}

// The ball as a model file, each point rounded to whole units.
inline std::string ModelText(const Ball& ball) {
  std::string text = "SOLID_OBJECT_TYPE\n{\nVERTICES=" + std::to_string(ball.Points.size()) +
                     "\nPOLYGONS=" + std::to_string(ball.Faces.size()) + "\n}\nBEGIN\n";
  for (size_t v = 0; v < ball.Points.size(); ++v) {
    const auto& p = ball.Points[v];
    text += "VERT" + std::to_string(v) + " <" + std::to_string(std::lround(p[0])) + "," +
            std::to_string(std::lround(p[1])) + "," + std::to_string(std::lround(p[2])) + ">\n";
  }
  for (size_t f = 0; f < ball.Faces.size(); ++f) {
    const std::vector<int>& face = ball.Faces[f];
    text += "POLY" + std::to_string(f) + " " + std::to_string(face.size()) + " ";
    for (size_t i = 0; i < face.size(); ++i) text += (i ? "," : "") + std::to_string(face[i]);
    std::array<int, 3> rgb = FaceColour(f);
    text += " {\nRGB " + std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," +
            std::to_string(rgb[2]) + "\n}\n";
  }
  return text + "END\n";
}

// The ball as the model reader would make it from ModelText, built in memory
// (no file limit applies). Owns every array its OBJECT points into.
class BallObject {
 public:
  OBJECT Obj{};

  explicit BallObject(const Ball& ball)
      : vertices_(ball.Points.size()), corners_(ball.Faces.size()), polygons_(ball.Faces.size()) {
    for (size_t v = 0; v < vertices_.size(); ++v) {
      vertices_[v].xObject = float(std::lround(ball.Points[v][0]));
      vertices_[v].yObject = float(std::lround(ball.Points[v][1]));
      vertices_[v].zObject = float(std::lround(ball.Points[v][2]));
    }
    for (size_t f = 0; f < polygons_.size(); ++f) {
      for (int v : ball.Faces[f]) corners_[f].push_back(&vertices_[size_t(v)]);
      std::array<int, 3> rgb = FaceColour(f);
      polygons_[f].Color = RGBQUAD{BYTE(rgb[2]), BYTE(rgb[1]), BYTE(rgb[0]), 0};
      polygons_[f].Vertex = corners_[f].data();
      polygons_[f].NumVertices = int32_t(corners_[f].size());
    }
    Obj.PolygonType = SOLID_OBJECT_TYPE;
    Obj.ShadeMethod = LAMBERT_SHADING;
    Obj.Vertex = vertices_.data();
    Obj.NumVertices = int32_t(vertices_.size());
    Obj.Polygon = polygons_.data();
    Obj.NumPolygons = int32_t(polygons_.size());
  }
  BallObject(const BallObject&) = delete;
  BallObject& operator=(const BallObject&) = delete;

 private:
  std::vector<VERTEX> vertices_;
  std::vector<std::vector<VERTEX*>> corners_;
  std::vector<POLYGON> polygons_;
};

}  // namespace ball_model
