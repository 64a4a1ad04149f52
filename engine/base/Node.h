#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/platform/Ref.h"

namespace engine {

class Action;
class Renderer;

// The base of every scene-graph object.
// - Position in the parent's design units (origin bottom left, y up); anchor
//   point (default (0.5, 0.5)) in fractions of the content size; scale x/y;
//   rotation in degrees, positive turns clockwise.
// - Children are ordered by (local z-order, order of addition) and drawn in that
//   order: those with z-order below 0 first, then the node, then the rest.
// - Opacity and colour multiply down to children only where cascading is
//   enabled on the parent (off by default, as in most 2D engines).
// - A parent retains its children; removing a child releases it. Removing with
//   cleanup (the default) also drops the child's schedules and actions.
// - Schedules and actions run only while the node is running (part of the
//   running scene); those set up before it entered wait for it.
class Node : public Ref {
public:
    [[nodiscard]] static Node* create();
    Node();
    ~Node() override;
    [[nodiscard]] virtual bool init();

    // Class name as shown by scene listings.
    [[nodiscard]] virtual const char* getClassName() const { return "Node"; }

    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }

    void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
    [[nodiscard]] const Vec2& getAnchorPoint() const { return anchorPoint_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    [[nodiscard]] const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float sx) { scaleX_ = sx; }
    void setScaleY(float sy) { scaleY_ = sy; }
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    [[nodiscard]] float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    // True when this node and every ancestor are visible.
    [[nodiscard]] bool isVisibleInTree() const;

    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    [[nodiscard]] uint8_t getOpacity() const { return opacity_; }
    // Opacity after cascading from the ancestors.
    [[nodiscard]] uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { color_ = color; }
    [[nodiscard]] const Color3B& getColor() const { return color_; }
    [[nodiscard]] Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    [[nodiscard]] bool isCascadeColorEnabled() const { return cascadeColor_; }

    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    [[nodiscard]] const std::string& getName() const { return name_; }

    // Tags default to -1 (no tag), like most engines' "invalid tag".
    static constexpr int kNoTag = -1;

    // A child joins one parent at a time. Adding a null child, or one that
    // already has a parent, is a misuse: it is logged (and asserted in debug
    // builds) and the tree is left as it was.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // First child with the tag in drawing order, or nullptr.
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] const std::vector<Node*>& getChildren() const { return children_; }
    [[nodiscard]] size_t getChildrenCount() const { return children_.size(); }
    [[nodiscard]] Node* getParent() const { return parent_; }

    [[nodiscard]] bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Drops schedules and actions of this node and its descendants.
    void cleanup();

    // Calls `callback` every `interval` seconds of game time (every frame for 0);
    // the same key replaces an earlier schedule of this node.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float dt);

    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    [[nodiscard]] Rect getBoundingBox() const;
    [[nodiscard]] AffineTransform getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // Draws this node and its children. `parentToWorld` maps the parent's space
    // to the target; opacity and colour are what the parent cascades down.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                       const Color3B& parentColor);
    // Draws this node alone; `world` maps its own space to the target.
    virtual void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
                      const Color3B& color);

    // What scene listings show: the image file and the text a node displays.
    [[nodiscard]] virtual std::string describeImage() const { return ""; }
    [[nodiscard]] virtual std::string describeText() const { return ""; }

protected:
    // Layers and scenes place their bottom-left corner at their position.
    [[nodiscard]] virtual bool ignoresAnchorPointForPosition() const { return false; }

private:
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    void sortChildren();

    Vec2 position_;
    Vec2 anchorPoint_{0.5f, 0.5f};
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    int localZOrder_ = 0;
    unsigned long orderOfArrival_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    bool running_ = false;
};

}  // namespace engine
