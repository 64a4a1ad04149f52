#pragma once

#include <vector>

#include "engine/base/Layer.h"

namespace engine {
class Button;
class Scene;
class Sprite;
}  // namespace engine

class DialogPerformance;

// The category selection between the main menu and a category round: a board
// with the six categories, back, start and the performance table. The chosen
// category lives in DataSubjectManager's idSubject for the whole process.
class SubjectScene : public engine::Layer {
public:
    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static SubjectScene* create();
    [[nodiscard]] bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "SubjectScene"; }

    // Builds the board with its title and the six category buttons; the first
    // argument is not used, scaleY is the board's vertical scale.
    void renderSubjectBoard(int, float scaleY);
    // Marks category `index` as the chosen one: every other button enabled.
    void chooseSubject(int index);

    engine::Sprite* boardSubject = nullptr;
    DialogPerformance* dialogPerformance = nullptr;
    std::vector<engine::Button*> listBtnSubject;

private:
    void addSubjectButton(int index, int column, int row);
    void addBackButton();
    void addStartAndPerformance();
};
