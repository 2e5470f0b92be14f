// A draw panel for the tests: it records every drawing call as a short line of text, and its
// picture names the hands of the clock on it, so a sheet cell shows which time was drawn.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "worksheet/clock_canvas.h"

namespace wstest {

class RecordingCanvas : public ws::ClockCanvas {
public:
    // A font whose characters are charWidth pixels wide and height pixels high.
    explicit RecordingCanvas(int charWidth = 6, int height = 12)
        : charWidth_(charWidth), height_(height) {}

    void clear() override { ops.push_back("clear"); }
    void setPenWidth(int width) override { ops.push_back("width " + std::to_string(width)); }
    void setPenColour(std::uint32_t rgb) override {
        char buf[16];
        std::snprintf(buf, sizeof buf, "colour %06X", unsigned(rgb));
        ops.push_back(buf);
    }
    void line(int x1, int y1, int x2, int y2) override {
        ops.push_back("line " + join({x1, y1, x2, y2}));
    }
    void ellipse(int left, int top, int right, int bottom) override {
        ops.push_back("ellipse " + join({left, top, right, bottom}));
    }
    void writeText(int x, int y, const rt::Text& t) override {
        ops.push_back("text " + join({x, y}) + " " + t);
    }
    int textWidth(const rt::Text& t) override { return charWidth_ * int(t.size()); }
    int textHeight(const rt::Text&) override { return height_; }
    std::string picture() override {
        const auto drawn = clocks();
        return drawn.empty() ? std::string() : drawn.back();
    }

    // For each face drawn so far, in drawing order: "clock <minute hand> / <hour hand>",
    // the last two lines drawn after its clear.
    std::vector<std::string> clocks() const {
        std::vector<std::string> out;
        std::vector<std::string> lines;
        auto finish = [&] {
            if (!out.empty() && lines.size() >= 2) {
                out.back() = "clock " + lines[lines.size() - 2] + " / " + lines.back();
            }
        };
        for (const std::string& op : ops) {
            if (op == "clear") {
                finish();
                out.emplace_back();
                lines.clear();
            } else if (op.starts_with("line ")) {
                lines.push_back(op.substr(5));
            }
        }
        finish();
        return out;
    }

    std::vector<std::string> ops;

private:
    static std::string join(std::initializer_list<int> values) {
        std::string s;
        for (int v : values) s += (s.empty() ? "" : " ") + std::to_string(v);
        return s;
    }

    int charWidth_;
    int height_;
};

}  // namespace wstest
