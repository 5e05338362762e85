// The game's globals written as JSON members for scripted runs, one member per
// global and one per record field, under the names the code uses; and the few
// of them the window reads to tell the player that a game has ended.
#include <cstdio>
#include <cstring>

#include "app/Zorvites.h"
#include "app/utf8.h"
#include "host/host.h"

namespace {

// The members of a JSON object's body; at the top, those handed to the host.
class Members {
 public:
  // Exactly one of out_ and host_ is set, by the constructor chosen, and Raw uses it to decide
  // where a member goes.
  explicit Members(std::string& out) : out_(&out) {}
  explicit Members(HostStateMembers& host) : host_(&host) {}

  Members& Int(const char* name, long long value) { return Raw(name, std::to_string(value)); }
  Members& Bool(const char* name, bool value) { return Raw(name, value ? "true" : "false"); }
  // Nine significant digits are enough to read back the same float.
  Members& Float(const char* name, float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return Raw(name, text);
  }
  // All the other adders end here. The value must already be JSON text, since nothing is quoted or
  // escaped: a string has to pass through Quoted first. Returning the object lets calls be
  // chained, so Status 2 and Divide 1 give "Status": 2, "Divide": 1.
  Members& Raw(const char* name, const std::string& value) {
    if (host_) {
      host_->Add(name, value);
      return *this;
    }
    *out_ += first_ ? "" : ", ";
    first_ = false;
    *out_ += '"';
    *out_ += name;
    *out_ += "\": ";
    *out_ += value;
    return *this;
  }

 private:
  std::string* out_ = nullptr;
  HostStateMembers* host_ = nullptr;
  // Keeps a comma from leading the body; used only when writing to out_.
  bool first_ = true;
};

// A JSON string of the text's UTF-8: characters are kept as they are, control
// characters and DEL escaped, and each byte that is not part of a well-formed
// UTF-8 character written as U+FFFD.
std::string Quoted(const char* text) {
  std::string out = "\"";
  // Falls in step with p, so that a character cut short by the end of the text is recognised
  // without reading past it.
  size_t left = std::strlen(text);
  for (const char* p = text; *p;) {
    unsigned char c = static_cast<unsigned char>(*p);
    size_t length = game::Utf8CharLength(p, left);
    if (length == 0) {
      out += "\\ufffd";
      // Skips just the one bad byte, so the next is judged by itself. For the bytes 41 C3 22, the
      // A is kept, C3 becomes U+FFFD because 22 cannot continue it, and 22 is then escaped as a
      // quote.
      length = 1;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out.append(p, length);
    }
    p += length;
    left -= length;
  }
  return out + "\"";
}

// Runs fill at once on a body that lives only for this call, so fill must not keep the Members it
// is given. A fill that adds nothing gives {}.
template <typename Fill>
std::string Object(Fill fill) {
  std::string body;
  Members members(body);
  fill(members);
  return "{" + body + "}";
}

}  // namespace

// Each record is first built as a complete object in text and then handed to the host as one
// member. The lambdas need no capture for the records, which are globals.
void WriteGameState(HostStateMembers& state) {
  Members top(state);
  top.Raw("Game", Object([](Members& m) {
            m.Int("Status", Game.Status).Int("Divide", Game.Divide).Int("Lives", Game.Lives);
            m.Int("Score", Game.Score).Int("Level", Game.Level);
          }));
  top.Raw(
      "HeroStat", Object([](Members& m) {
        m.Int("ShipX", HeroStat.ShipX).Int("AmmoX", HeroStat.AmmoX).Int("AmmoY", HeroStat.AmmoY);
        m.Int("AmmoFrame", HeroStat.AmmoFrame).Bool("Hit", HeroStat.Hit);
      }));
  top.Raw("Explode", Object([](Members& m) {
            m.Int("ExplodeX", Explode.ExplodeX)
                .Int("ExplodeY", Explode.ExplodeY)
                .Int("Frame", Explode.Frame);
          }));
  top.Raw(
      "Pause", Object([](Members& m) {
        m.Int("PrevMode", Pause.PrevMode).Int("Status", Pause.Status).Bool("Paused", Pause.Paused);
      }));
  std::string shields = "[";
  // Arrays are joined by hand, as Members writes only named members: every element but the first
  // is preceded by a comma.
  for (int i = 0; i < 2; ++i) {
    shields +=
        (i ? ", " : "") + Object([i](Members& m) { m.Int("HitCount", Sheilds[i].HitCount); });
  }
  top.Raw("Sheilds", shields + "]");
  top.Raw("Aliens", Object([](Members& m) {
            m.Bool("Successful", Aliens.Successful).Int("CurFrame", Aliens.CurFrame);
            m.Int("Counter", Aliens.Counter).Int("dir", Aliens.dir);
            m.Int("HitLocX", Aliens.HitLocX).Int("HitLocY", Aliens.HitLocY);
            m.Int("HitFrame", Aliens.HitFrame).Int("HitAlien", Aliens.HitAlien);
            m.Int("AmmoX", Aliens.AmmoX).Int("AmmoY", Aliens.AmmoY).Int("AmmoFrm", Aliens.AmmoFrm);
            m.Int("ArrayX", Aliens.ArrayX).Int("ArrayY", Aliens.ArrayY);
            m.Int("XOffset", Aliens.XOffset).Int("YOffset", Aliens.YOffset);
            m.Int("WidthOffset", Aliens.WidthOffset).Int("HeightOffset", Aliens.HeightOffset);
            m.Int("NumAliens", Aliens.NumAliens).Int("Momentum", Aliens.Momentum);
          }));
  top.Raw("BonusAli", Object([](Members& m) {
            m.Int("XPos", BonusAli.XPos).Int("AmmoX", BonusAli.AmmoX).Int("AmmoY", BonusAli.AmmoY);
            m.Int("AmmoFrm", BonusAli.AmmoFrm).Int("Frame", BonusAli.Frame);
            m.Int("Counter", BonusAli.Counter).Bool("Destroyed", BonusAli.Destroyed);
          }));
  top.Raw("Music", Object([](Members& m) {
            m.Int("Current", Music.Current)
                .Bool("Capiable", Music.Capiable)
                .Bool("Playing", Music.Playing);
          }));
  // The outer arrays are the six columns and the inner ones the three cells of each, matching
  // Zorvites[c][r]. At the start of a level every inner array is [1, 1, 1].
  std::string grid = "[";
  for (int c = 0; c < 6; ++c) {
    grid += c ? ", [" : "[";
    for (int r = 0; r < 3; ++r) grid += (r ? ", " : "") + std::to_string(Zorvites[c][r]);
    grid += "]";
  }
  top.Raw("Zorvites", grid + "]");
  top.Raw("KeyBuff", "[" + std::to_string(KeyBuff[0]) + ", " + std::to_string(KeyBuff[1]) + "]");
  top.Int("JoyCenter", JoyCenter);
  top.Int("Trans", Trans);
  top.Float("XAngle", XAngle).Float("YAngle", YAngle).Float("ZAngle", ZAngle);
  std::string scores = "[";
  std::string names = "[";
  // Both tables are walked together, so entry i of Scores belongs to entry i of Names. Names hold
  // free text and therefore go through Quoted, while numbers can be written directly.
  for (int i = 0; i < 10; ++i) {
    scores += (i ? ", " : "") + std::to_string(Scores[i]);
    names += (i ? ", " : "") + Quoted(Names[i]);
  }
  top.Raw("Scores", scores + "]");
  top.Raw("Names", names + "]");
}

HostGameView ReadGameView() {
  HostGameView view;
  view.Mode = Game.Status;
  view.Score = Game.Score;
  view.Lives = Game.Lives;
  view.Panel = Pause.Paused;
  view.StartCommand = StartButtonCommand();
  return view;
}
