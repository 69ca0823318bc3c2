/*
 * Describes the classes that each registry starts with, chaining members onto the builder that a
 * registration returns. `Types` runs this through `Include` before handing out its registry.
 */
#include "reflect/describe.h"

namespace reflect {

void DescribeBasicTypes(Registry& types) {
  // Base and class are the same here, so `base` stays null and walks up the chain end.
  types.Class<Object>("Engine.Object").Doc("The base of every class.");

  types.Class<Type>("Engine.Type")
      .Doc("What `typeof` answers.")
      .Property("Name", &Type::Name)
      .Method("ToString", &Type::Name);

  types.Class<EventView>("Engine.Event")
      .Doc("A list of listeners. Assigning a function or nil replaces them all.")
      .Method("Add", &EventView::Add, "listener")
      .Method("Remove", &EventView::Remove, "listener");

  types.Class<ByteArray>("Engine.ByteArray")
      .Doc("Bytes, indexed from 0. A string is accepted wherever one is asked for.")
      .Constructor<int64_t>("length")
      .Constructor<std::string>("bytes")
      .Property("Length", &ByteArray::size)
      .Indexer(&ByteArray::Get, &ByteArray::Set)
      .Method("ToString", &ByteArray::view);
}

}  // namespace reflect
