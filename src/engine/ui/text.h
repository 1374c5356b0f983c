#pragma once
// Words on a canvas: UTF-8, any of the game's two languages, wrapped and
// aligned in the object's rectangle, shrunk to fit when asked.

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
 public:
  Text() { raycast_target = false; }
  explicit Text(std::string text, float size = 28) : Text() {
    this->text = std::move(text);
    this->size = size;
  }

  std::string text;
  float size = 28;  // canvas units
  bool bold = false;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = true;
  // Shrinks the size, down to `min_size`, until the text fits its rectangle.
  bool best_fit = false;
  float min_size = 14;

  // The words as they read on screen, without markup.
  virtual std::string shown_text() const { return text; }

  // Lays out for a rectangle of `box` pixels at `pixels_per_unit`, shrinking if asked.
  TextLayout Fit(FontLibrary& fonts, Vec2 box, float pixels_per_unit) const;
  void Paint(DrawList& out, const PaintContext& context) override;

 protected:
  virtual std::vector<TextRun> Runs() const;

 private:
  TextLayout FitUncached(FontLibrary& fonts, Vec2 box, float pixels_per_unit) const;

  // The last fit, kept while nothing it depends on changes: most text is still.
  struct FitKey {
    std::string text;
    float size, min_size;
    bool bold, wrap, best_fit;
    Vec2 box;
    float pixels_per_unit;
    bool operator==(const FitKey&) const = default;
  };
  mutable FitKey fit_key_{};
  mutable TextLayout fit_{};
  mutable bool fit_valid_ = false;
};

// Text with a few tags: <color=#rrggbb>, <b>, <size=n>; a tag it does not
// know is shown as it is written.
class RichText final : public Text {
 public:
  using Text::Text;
  std::string shown_text() const override;

 protected:
  std::vector<TextRun> Runs() const override;
};

}  // namespace engine::ui
