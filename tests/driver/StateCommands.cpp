/*
 * Registers the commands that read and write player variables by name and evaluate formulas. A set
 * is answered with the value read back, not the one sent.
 */
#include "driver/Command.h"
#include "runtime/state/PlayerVariables.h"
#include "runtime/tables/Formula.h"

namespace game {
namespace {

using nlohmann::json;

const Command kGet("get", [](Driver&, Arguments& arguments) {
    return json{{"value", playerVariable(arguments.word()).get(player())}};
});

/// The game's own reader forgives anything; a slip of the keyboard should not pass as a 0.
const Command kSet("set", [](Driver&, Arguments& arguments) {
    const PlayerVariable& variable = playerVariable(arguments.word());
    const json value = json::parse(arguments.rest());
    const std::string_view kind = variable.get(player()).type_name();
    // JSON calls integers and fractions alike "number", so 5 and 5.5 are both accepted for a
    // number, but "5" in quotes is not. The one variable named here takes any type.
    if (kind != value.type_name() && variable.name != "g_filterScreenMask") fail("{} holds a {}", variable.name, kind);
    variable.set(player(), value);
    return json{{"value", variable.get(player())}};
});

const Command kFormula("formula", [](Driver&, Arguments& arguments) {
    const std::string id = arguments.word();
    std::vector<double> args;
    while (!arguments.empty()) args.push_back(arguments.number());
    const double value = ArithmaticFromConfig(id, args);
    // JSON can hold neither infinity nor NaN.
    if (!std::isfinite(value)) fail("formula {} has no value for these arguments", id);
    return json{{"value", toJson(value)}};
});

}  // namespace
}  // namespace game
