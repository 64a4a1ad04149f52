#pragma once

#include <string>

#include "engine/media/Sprite.h"

namespace engine {
class Label;
class LoadingBar;
}  // namespace engine

// One row of the performance table: the category's icon, a bar filled to the
// score's share of the table's scale, and the score as short text.
class RowPerformance : public engine::Sprite {
public:
    [[nodiscard]] static RowPerformance* create(const char* icon);
    [[nodiscard]] bool init(const char* icon);
    [[nodiscard]] const char* getClassName() const override { return "RowPerformance"; }

    // Fills the bar to value / max and writes value: "2M" from a million up,
    // "101K" from 101,000 up, otherwise with its commas ("100,999").
    void setPerformance(int value, int max);
    // The text setPerformance writes for value.
    [[nodiscard]] static std::string shortText(int value);

    engine::LoadingBar* barPercent = nullptr;
    engine::Label* labelPoint = nullptr;
};
