#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Small question banks written for a test into a folder of its own, in the
// shipped banks' formats. Level k's row r reads "L<k> Q<r>" with answers
// "L<k> Q<r> A".."D" and right answer ((r - 1) % 4) + 1.
class FixtureBanks {
public:
    // "DB_Anh.sqlite" with `rows[k]` rows in "Questions<k+1>", and
    // "dblevel_param.json" holding `counts` (rows when empty).
    static void writeLevelBank(const std::string& folder, const std::vector<int>& rows,
                               const std::vector<int>& counts = {});
    // "DB_Anh.sqlite" whose fifteen tables declare column 0 as `column0`
    // and hold one row per value of `ids` there, inserted in that order;
    // "dblevel_param.json" counts ids.size() rows for each level.
    static void writeShapedLevelBank(const std::string& folder, const std::string& column0,
                                     const std::vector<int>& ids);
    // "subject_quiz.sqlite" with `rows` rows in each category table, and
    // "dbsubject_param.json" holding `counts` (rows for each when empty).
    static void writeSubjectBank(const std::string& folder, int rows, const std::vector<int>& counts = {});
    // Deletes the rows with these "_id" values from every category table.
    static void removeSubjectRows(const std::string& folder, const std::vector<int>& ids);
    static void writeText(const std::string& path, const std::string& text);
};

}  // namespace testsupport
