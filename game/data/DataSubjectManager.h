#pragma once

#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <vector>

class Question;
struct sqlite3;

// Owner of the category bank, the chosen category and the six category scores
// (mirrored from the store under each category's display name).
class DataSubjectManager {
public:
    static DataSubjectManager* getInstance();
    static void destroyInstance();
    ~DataSubjectManager();

    // Fills the slots from `table` with fifteen different questions.
    void loadQuestionFromSubject(const char* table, std::vector<Question*> slots);
    // Adds delta to the score of idSubject and stores it.
    void updatePointOfSubject(int delta);
    bool parse(const char* bytes, size_t length);

    sqlite3* database = nullptr;
    rapidjson::Document subjectParams;
    int32_t idSubject = 0;
    std::array<int32_t, 15> subjectQuestionCount{};
    std::array<int32_t, 6> pointOfSubject{};

private:
    DataSubjectManager();
    void openBank();
    void loadParams();
    std::vector<int> drawDistinct(int count, int n) const;

    static DataSubjectManager* sg_ptr;
};
