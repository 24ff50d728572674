#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "driver/Driver.h"

namespace game {

/// The words of a command line after its name, taken from left to right. A missing or malformed one is a fault.
class Arguments {
public:
    explicit Arguments(std::string line) : rest_(std::move(line)) { skipBlanks(); }

    bool empty() const { return rest_.empty(); }
    bool nextIsNumber() const;
    std::string word();
    double number();
    int integer();
    Vec2 point();
    /// All that is left, blanks included.
    std::string rest();

private:
    void skipBlanks();

    std::string rest_;
};

/// Whole numbers are written without a fraction.
nlohmann::json toJson(double value);

/// A command of karnvolt-drive. Defining one at namespace scope makes it known. Its handler gives the answer's fields,
/// or null when there are none.
class Command {
public:
    using Handler = nlohmann::json (*)(Driver&, Arguments&);

    Command(const std::string& name, Handler handler);

    static nlohmann::json run(Driver& driver, const std::string& line);
};

}  // namespace game
