#pragma once

#include <string>

// The file name (without ".jpg") under which a picture named by the server is
// kept in the writable folder. A value of letters, digits, '-' and '_' is used
// as it is; anything else, or nothing, becomes a name derived from a hash of
// the value, so no answer can reach outside the folder.
class PictureName {
public:
    static std::string of(const std::string& value);
};
