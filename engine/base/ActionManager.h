#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps the running actions every frame. An action and its target are kept
// alive while the action steps, so a callback that stops actions or removes its
// node is safe; an action removed during the frame gets no further step.
class ActionManager {
public:
    // Retains the action and starts it on the target.
    void addAction(Action* action, Node* target, bool paused);
    // Stops the action and lets it go.
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target;
        Action* action;
        bool removed;
    };

    void release(Entry& entry);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_set<const Node*> pausedTargets_;
};

}  // namespace engine
