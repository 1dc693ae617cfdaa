#include "platform/protocol/rawtext.h"

#include <vector>

namespace zi::rpc::rawtext {

namespace od = simdjson::ondemand;
using simdjson::simdjson_error;

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr size_t kMaxObjectDepth = 1024;

// Checks that a scalar is sound JSON without converting it: an integer beyond
// 64 bits is sound, though the parser reads it only as a double.
void checkScalar(od::value &value, od::json_type type)
{
    switch (type) {
    case od::json_type::string:
        (void)std::string_view(value.get_string());
        return;
    case od::json_type::number:
        if (value.get_int64().error() && value.get_uint64().error())
            (void)double(value.get_double());
        return;
    case od::json_type::boolean:
        (void)bool(value.get_bool());
        return;
    case od::json_type::null:
        if (!bool(value.is_null()))
            throw simdjson_error(simdjson::N_ATOM_ERROR);
        return;
    case od::json_type::object:
    case od::json_type::array:
        break;
    }
}

// Checks that an object is sound JSON, visiting every value once. The levels
// are kept on a stack of our own rather than the thread's, whose frames the
// sanitizers make kilobytes large.
void checkJson(od::object object)
{
    struct Level
    {
        bool isObject = false;
        bool started = false;
        od::object_iterator field, fieldsEnd;
        od::array_iterator element, elementsEnd;
    };
    std::vector<Level> levels;
    const auto enter = [&](od::value &value, od::json_type type) {
        if (levels.size() >= kMaxObjectDepth)
            throw simdjson_error(simdjson::DEPTH_ERROR);
        Level level;
        level.isObject = type == od::json_type::object;
        if (level.isObject) {
            od::object inner = value.get_object();
            level.field = inner.begin();
            level.fieldsEnd = inner.end();
        } else {
            od::array inner = value.get_array();
            level.element = inner.begin();
            level.elementsEnd = inner.end();
        }
        levels.push_back(level);
    };
    levels.push_back({true, false, object.begin(), object.end(), {}, {}});
    while (!levels.empty()) {
        Level &top = levels.back();
        // A level moves on only once the value it handed out has been read.
        od::value value;
        if (top.isObject) {
            if (top.started)
                ++top.field;
            top.started = true;
            if (!(top.field != top.fieldsEnd)) {
                levels.pop_back();
                continue;
            }
            od::field field = *top.field;
            (void)std::string_view(field.unescaped_key());
            value = field.value();
        } else {
            if (top.started)
                ++top.element;
            top.started = true;
            if (!(top.element != top.elementsEnd)) {
                levels.pop_back();
                continue;
            }
            value = *top.element;
        }
        const od::json_type type = value.type();
        if (type == od::json_type::object || type == od::json_type::array)
            enter(value, type);
        else
            checkScalar(value, type);
    }
}

} // namespace

std::string_view withoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view checkedObjectText(od::value &value)
{
    od::object object = value.get_object();
    const std::string_view text = withoutTrailingBlanks(object.raw_json());
    (void)bool(object.reset());
    checkJson(object);
    return text;
}

std::string_view valueText(od::value &value)
{
    switch (od::json_type(value.type())) {
    case od::json_type::object:
        return withoutTrailingBlanks(od::object(value.get_object()).raw_json());
    case od::json_type::array:
        return withoutTrailingBlanks(od::array(value.get_array()).raw_json());
    default:
        return withoutTrailingBlanks(value.raw_json_token());
    }
}

} // namespace zi::rpc::rawtext
