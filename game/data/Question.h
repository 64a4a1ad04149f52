#pragma once

#include <string>

// One question of a round: the text, four answers and the number of the right
// answer (1 = A ... 4 = D). A Question is reused: loading overwrites it in place.
class Question {
public:
    Question() = default;

    void loadData(const char* question, const char* a, const char* b, const char* c, const char* d);
    void loadData(const std::string& question, const std::string& a, const std::string& b,
                  const std::string& c, const std::string& d);
    void setTrueAns(int trueAns) { this->trueAns = trueAns; }
    int getTrueAns() const { return trueAns; }
    // True once any loader has put a question here (an empty question made at
    // start is not one the round can ask).
    [[nodiscard]] bool isLoaded() const { return loaded; }

    // Valid until the next load into this question.
    const std::string& getQuestion() const { return question; }
    const std::string& getAnsA() const { return ansA; }
    const std::string& getAnsB() const { return ansB; }
    const std::string& getAnsC() const { return ansC; }
    const std::string& getAnsD() const { return ansD; }

private:
    std::string question;
    std::string ansA;
    std::string ansB;
    std::string ansC;
    std::string ansD;
    int trueAns = 0;
    bool loaded = false;
};
