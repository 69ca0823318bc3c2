#include "reflect/convert.h"

#include <cmath>
#include <mutex>
#include <utility>

#include "base/format.h"

namespace reflect {
namespace {

// Stops a table that contains itself from being read as records without end.
class NestingGuard {
 public:
  NestingGuard() {
    if (depth == kMaxDepth) throw Mismatch("the table is nested too deeply");
    ++depth;
  }
  NestingGuard(const NestingGuard&) = delete;
  ~NestingGuard() { --depth; }

 private:
  static constexpr int kMaxDepth = 32;
  static inline thread_local int depth = 0;
};

// A record's field by name, or by position from 1.
const Property& FieldFor(const Type& type, const Value& key) {
  if (const Property* named = key.text() ? type.FindProperty(*key.text()) : nullptr) return *named;
  const std::vector<const Property*> fields = type.Fields();
  const int64_t position = key.integer() ? *key.integer() : 0;
  if (position < 1 || std::cmp_greater(position, fields.size())) {
    throw Mismatch(base::Format("{0} has no field \"{1}\"", type.Name(), key.ToString()));
  }
  return *fields[position - 1];
}

}  // namespace

Type& NewType(Kind kind, std::string name) {
  static std::mutex mutex;
  static std::vector<std::shared_ptr<Type>> types;
  const std::lock_guard lock(mutex);
  Type& type = *types.emplace_back(std::make_shared<Type>());
  type.kind = kind;
  type.name = std::move(name);
  return type;
}

Type& NewIntegerType(Kind kind, int64_t min, int64_t max) {
  Type& type = NewType(kind, kind == Kind::Integer ? "integer" : "");
  type.min = min;
  type.max = max;
  return type;
}

Type& NewObjectType(Kind kind, bool (*holds)(const Object&)) {
  Type& type = NewType(kind);
  type.holds = holds;
  return type;
}

Type& NewCompositeType(Kind kind, const Type* element, const Type* key, std::initializer_list<const Type*> parameters) {
  Type& type = NewType(kind);
  type.element = element;
  type.key = key;
  type.parameters = parameters;
  return type;
}

std::optional<int64_t> AsInteger(const Value& value, const Type& type) {
  int64_t integer = 0;
  if (value.integer()) {
    integer = *value.integer();
  } else if (const double* number = value.fraction();
             number && std::trunc(*number) == *number && *number >= -0x1p63 && *number < 0x1p63) {
    integer = static_cast<int64_t>(*number);  // JSON decoders give whole numbers as floats.
  } else {
    return std::nullopt;
  }
  if (integer < type.min || integer > type.max) return std::nullopt;
  if (!type.enumerators.empty() && !type.FindEnumerator(integer)) return std::nullopt;
  return integer;
}

int64_t ToInteger(const Value& value, const Type& type) {
  if (const auto integer = AsInteger(value, type)) return *integer;
  if (value.integer() && type.kind == Kind::Integer) {
    throw Mismatch(base::Format("expected integer from {0} to {1}, got {2}", type.min, type.max, *value.integer()));
  }
  throw Mismatch(type, value);
}

double ToNumber(const Value& value, const Type& type, bool allowNaN) {
  if (value.integer()) return static_cast<double>(*value.integer());
  if (!value.fraction() || (!allowNaN && std::isnan(*value.fraction()))) throw Mismatch(type, value);
  return *value.fraction();
}

const std::string& ToText(const Value& value) {
  if (!value.text()) throw Mismatch(TypeOf<std::string>(), value);
  return *value.text();
}

Object& ToObject(const Value& value, const Type& type) {
  Object* object = value.object();
  if (!object || !object->IsAlive() || !type.holds(*object)) throw Mismatch(type, value);
  return *object;
}

const Collection& ToCollection(const Value& value, const Type& type) {
  const auto* collection = value.As<Collection>();
  if (!collection) throw Mismatch(type, value);
  return *collection;
}

std::shared_ptr<Object> ToRecord(const Value& value, const Type& type) {
  if (value.object() && type.holds(*value.object())) return value.object()->shared_from_this();
  if (!type.create) throw Mismatch(type, value);
  const NestingGuard guard;
  std::shared_ptr<Object> record = type.create();
  for (const auto& [key, item] : ToCollection(value, type).Entries()) FieldFor(type, key).Set(record.get(), item);
  return record;
}

std::shared_ptr<Function> ToFunction(const Value& value, const Type& type) {
  auto* function = value.As<Function>();
  if (!function) throw Mismatch(type, value);
  return Share(*function);
}

std::shared_ptr<ByteArray> ToByteArray(const Value& value) {
  if (value.IsNil()) return nullptr;
  return value.text() ? std::make_shared<ByteArray>(*value.text()) : Share(FromValue<ByteArray>(value));
}

}  // namespace reflect
