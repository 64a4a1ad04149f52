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

    // Fills the slots, from slot 0 on and in the bank's row order, with up to
    // fifteen different questions of the category table `table`; slots beyond
    // the rows found keep what they held. Any other name loads nothing.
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
    // `count` different values from 1..n (count <= n), in the order drawn.
    [[nodiscard]] std::vector<int> drawDistinct(int count, int n) const;
    // The table's row count, or -1 when it cannot be counted.
    [[nodiscard]] int countRows(const char* table) const;
    // How many ids of category `index` may be drawn: its stored count, at most
    // the table's rows, never below 0.
    [[nodiscard]] int drawableCount(const char* table, int index) const;

    static DataSubjectManager* sg_ptr;
};
