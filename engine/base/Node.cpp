/*
 * Keeps the scene tree and carries position, visibility, opacity and colour through it. Adding a
 * child links it and, under a running parent, enters it at once; removal exits it, optionally
 * cleans it up, and only then unlinks and releases it. Timed callbacks, actions and touch
 * listeners live in services reached through the Director, and the node pauses, resumes or drops
 * its entries there as its state changes. Drawing passes transform, opacity and colour down from
 * parent to child, while the query methods climb the parent links.
 */
#include "engine/base/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Action.h"
#include "engine/base/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Shared by all parents; a higher number means added later, which settles ties between equal
// z-orders.
unsigned long nextOrderOfArrival = 1;
const char* const kUpdateKey = "__update";

// Treats 255 as one and rounds down: 128 under 128 gives 64, and 255 leaves the other value
// unchanged.
uint8_t cascade(uint8_t own, uint8_t parent) { return static_cast<uint8_t>(own * parent / 255); }
}  // namespace

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    Director* director = Director::getInstance();
    // These services refer to the node by its address, so its entries must go before the memory
    // does.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setPosition(const Vec2& position) { position_ = position; }

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    // Climbs until a parent does not cascade; opacity above that point has no effect on this node.
    if (parent_ && parent_->cascadeOpacity_) return cascade(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) {
        Color3B p = parent_->getDisplayedColor();
        return Color3B(cascade(color_.r, p.r), cascade(color_.g, p.g), cascade(color_.b, p.b));
    }
    return color_;
}

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    if (parent_) parent_->sortChildren();
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return Log::misuse("Node::addChild: the child is null");
    if (child->parent_) return Log::misuse("Node::addChild: the child already has a parent");
    child->retain();
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = nextOrderOfArrival++;
    child->parent_ = this;
    insertChild(child);
    // Comes last, so that onEnter finds the child already linked and in its place.
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child) {
    // Finds the place after siblings of equal z-order: adding 0 to 0, 0, 1 inserts at index 2.
    // Addition order is kept without a full sort.
    auto at = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
        return a->localZOrder_ < b->localZOrder_;
    });
    children_.insert(at, child);
}

void Node::sortChildren() {
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Taken out of the list first, so exit callbacks no longer find the child among the children.
    children_.erase(it);
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Exit and cleanup run while the child still has its parent and this node's reference; the
    // release may destroy it.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    std::vector<Node*> old;
    // The swap empties the list up front, so a callback that adds a child changes the new list and
    // not the one being looped over.
    old.swap(children_);
    for (Node* child : old) detachChild(child, true);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::onEnter() {
    // Set before the loop, so a child added by a callback during it is entered by addChild.
    running_ = true;
    std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

void Node::onExit() {
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    // Cleared before the children exit, so a child added by one of their callbacks is not entered.
    running_ = false;
    std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Touch listeners are not dropped here; they stay registered until removed or until the destructor
// runs.
void Node::cleanup() {
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    for (Node* child : children_) child->cleanup();
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, key, !running_);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::scheduleUpdate() {
    // The fixed key means a second call replaces the first. The callback holds a bare pointer to
    // the node, which the destructor's unscheduling keeps from being used too late.
    schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::update(float) {}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

AffineTransform Node::getNodeToParentTransform() const {
    const double radians = rotation_ * M_PI / 180.0;
    const float cosR = static_cast<float>(std::cos(radians));
    const float sinR = static_cast<float>(std::sin(radians));
    AffineTransform t;
    t.a = cosR * scaleX_;
    // The signs make positive angles turn clockwise with y up: at 90 degrees and scale 1, the
    // point (1, 0) maps to (0, -1).
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    Vec2 anchor = ignoresAnchorPointForPosition()
                      ? Vec2()
                      : Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    // Shifts the node so that its anchor lands on the position: a 100 by 50 node anchored at its
    // centre and placed at (200, 100), unrotated and unscaled, gets the offset (150, 75).
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left because its transform applies after those of the nodes below
    // it.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                 const Color3B& parentColor) {
    // Returning here hides the whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    const AffineTransform world = parentToWorld.concat(getNodeToParentTransform());
    const uint8_t opacity = cascade(opacity_, parentOpacity);
    const Color3B color(cascade(color_.r, parentColor.r), cascade(color_.g, parentColor.g),
                        cascade(color_.b, parentColor.b));
    // Without cascading, children receive 255 and white, the values that leave their own
    // unchanged.
    const uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    const Color3B childColor = cascadeColor_ ? color : Color3B::white();
    size_t i = 0;
    // Depends on the sorted child list, and must keep the same order as numberInDrawingOrder in
    // the event dispatcher, or touches would reach nodes in a different order than they appear.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, world, childOpacity, childColor);
    }
    draw(renderer, world, opacity, color);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, childOpacity, childColor);
}

void Node::draw(Renderer*, const AffineTransform&, uint8_t, const Color3B&) {}

}  // namespace engine
