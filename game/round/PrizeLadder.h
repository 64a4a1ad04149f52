#pragma once

// What a classic round pays: the prize of question k (1..15), 0 for k = 0.
// Questions 5 and 10 are the safe levels.
class PrizeLadder {
public:
    static int prize(int question);
    // What a wrong answer on `question` pays: the prize of the last safe level passed.
    static int safePrize(int question);
};
