#include "game/category/RowPerformance.h"

#include <algorithm>
#include <string>

#include "engine/media/Texture.h"
#include "engine/platform/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "game/ui/MoneyText.h"

using engine::Vec2;

namespace {
constexpr float kGapAfterBar = 10;
}  // namespace

RowPerformance* RowPerformance::create(const char* icon) {
    return engine::createAutoreleased<RowPerformance>(icon);
}

bool RowPerformance::init(const char* icon) {
    if (!Node::init()) return false;
    // Without its background the row is still built, on an empty sprite.
    if (!setTexture("res/subject/item.png")) engine::Log::print("RowPerformance: no row picture");
    const engine::Size row = getContentSize();
    float iconWidth = 0;
    if (engine::Sprite* picture = engine::Sprite::create(icon ? icon : "")) {
        iconWidth = picture->getContentSize().width;
        picture->setScale(0.8f);
        picture->setPosition(10, row.height * 0.5f);
        addChild(picture);
    }
    barPercent = engine::LoadingBar::create("res/barpercent.png", 0);
    barPercent->setAnchorPoint(Vec2(0, 0.5f));
    barPercent->setPosition(iconWidth * 0.5f, row.height * 0.5f);
    addChild(barPercent);
    labelPoint = engine::Label::createWithTTF("", "fonts/TCCB.TTF", 40);
    labelPoint->setAlignment(engine::TextHAlignment::CENTER);
    labelPoint->setAnchorPoint(Vec2(1, 0.5f));
    labelPoint->setPosition(row.width - 10, row.height * 0.5f);
    // Between the bar's end, with a gap, and the row's right edge: the longest
    // texts ("100,999") shrink rather than run into the bar.
    const float barEnd = iconWidth * 0.5f + barPercent->getContentSize().width;
    labelPoint->setFitBox(row.width - 10 - barEnd - kGapAfterBar, row.height, 24);
    addChild(labelPoint);
    return true;
}

std::string RowPerformance::shortText(int value) {
    const std::string grouped = MoneyText::format(value);
    const auto commas = std::count(grouped.begin(), grouped.end(), ',');
    if (commas == 2) return std::to_string(value / 1000000) + "M";
    if (commas == 1 && value / 1000 >= 101) return std::to_string(value / 1000) + "K";
    return grouped;
}

void RowPerformance::setPerformance(int value, int max) {
    barPercent->setPercent(max > 0 ? static_cast<float>(static_cast<double>(value) * 100.0 / max) : 0.0f);
    labelPoint->setString(shortText(value));
}
