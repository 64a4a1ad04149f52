#pragma once

// The simulated opponent of a versus match. It does not see the player's
// questions: it keeps its own count of questions and, question by question,
// decides whether it answers right and how many seconds it takes. The versus
// round drives it once a second and writes score, life, numQues and state.
class Bot {
public:
    // Steps of the turn cycle.
    static constexpr int kDecide = 0;
    static constexpr int kAnswer = 1;
    static constexpr int kWait = 2;

    explicit Bot(int level);
    ~Bot() = default;

    // The strength for a match at this stake index: index 0 gives level 0 (70 %)
    // or 1, index 1 gives level 1 (70 %) or 2, any other index level 2.
    static int chooseLevel(int stakeIndex);

    // Decides whether the pending answer is right; stores it in isTrueAns.
    // The chance is rateTrue + 9 - 2 * (numQues + life) per cent.
    bool generateResult();
    // Draws the seconds until the pending answer (stored in timeAns, at least
    // 1); a wrong answer with lives lost comes later. Call after generateResult.
    int generateTime();

    int state = kDecide;
    int numQues = 1;
    bool isTrueAns = false;
    int level;
    int score = 0;
    int life = 3;
    int timeAns = 0;
    int rateTrue;
};
