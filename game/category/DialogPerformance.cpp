#include "game/category/DialogPerformance.h"

#include <algorithm>

#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/category/RowPerformance.h"
#include "game/data/DataSubjectManager.h"

using engine::Button;

namespace {
constexpr float kTitleFromTop = 80;
constexpr float kFirstRowBelowTitle = 150;
constexpr float kRowGap = 40;
}  // namespace

DialogPerformance* DialogPerformance::create(const char* boardImage) {
    return build<DialogPerformance>(boardImage, true);
}

DialogPerformance::~DialogPerformance() = default;

void DialogPerformance::initRenderer(const char* boardImage) {
    Dialog::initRenderer(boardImage);
    const engine::Size size = board->getContentSize();
    const float titleY = size.height - kTitleFromTop;
    engine::Label* title = engine::Label::createWithTTF("Your Category Performance", "fonts/TCCB.TTF", 40);
    title->setAlignment(engine::TextHAlignment::CENTER);
    title->setPosition(size.width * 0.5f, titleY);
    board->addChild(title);
    struct Spec {
        RowPerformance** field;
        const char* icon;
    };
    const Spec rows[] = {{&rowGeo, "res/subject/btn_geo.png"}, {&rowSci, "res/subject/btn_sci.png"},
                         {&rowHis, "res/subject/btn_his.png"}, {&rowEnt, "res/subject/btn_ent.png"},
                         {&rowSpo, "res/subject/btn_spo.png"}, {&rowNat, "res/subject/btn_nat.png"}};
    float y = titleY - kFirstRowBelowTitle;
    for (const Spec& spec : rows) {
        RowPerformance* row = RowPerformance::create(spec.icon);
        row->setPosition(size.width * 0.5f, y);
        board->addChild(row);
        *spec.field = row;
        y -= row->getContentSize().height + kRowGap;
    }
}

void DialogPerformance::createBtnX() {
    btnX = Button::create("res/promoly/xClose.png");
    btnX->setPosition(board->getContentSize().width - 20, board->getContentSize().height - 10);
    btnX->addTouchEventListener([this](engine::Ref*, Button::TouchEventType type) {
        if (type == Button::TouchEventType::ENDED) hide();
    });
    board->addChild(btnX, 1);
}

int DialogPerformance::calculateMax() const {
    const auto& points = DataSubjectManager::getInstance()->pointOfSubject;
    const int m = std::max(0, *std::max_element(points.begin(), points.end()));
    for (int scale : {10000, 50000, 150000, 500000}) {
        if (m <= scale) return scale;
    }
    return m;
}

void DialogPerformance::show() {
    Dialog::show();
    const int scale = calculateMax();
    const auto& points = DataSubjectManager::getInstance()->pointOfSubject;
    // Category indices: 0 Geography, 1 Science, 2 History, 3 Entertainment, 4 Nature, 5 Sport.
    const std::pair<RowPerformance*, int> rows[] = {{rowGeo, 0}, {rowSci, 1}, {rowHis, 2},
                                                    {rowEnt, 3}, {rowSpo, 5}, {rowNat, 4}};
    for (const auto& [row, category] : rows)
        row->setPerformance(points[static_cast<size_t>(category)], scale);
}
