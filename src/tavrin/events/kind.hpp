#pragma once

namespace isles {

template <typename... Args>
class Handlers;

namespace tavrin {

template <typename T>
class TypedGameEvent;
template <typename... Payload>
class BaseGameEventListener;
template <typename T>
class Variable;
template <typename T>
class Reference;
template <typename T>
class Collection;

}  // namespace tavrin
}  // namespace isles

// Names the family of one kind of value: for `Bool`, they are BoolGameEvent, BoolGameEventListener,
// BoolResponse, BoolVariable, BoolEvent, BoolReference and BoolCollection.
#define TAVRIN_DECLARE_KIND(Name, Type)                                         \
  using Name##GameEvent = ::isles::tavrin::TypedGameEvent<Type>;                \
  using Name##GameEventListener = ::isles::tavrin::BaseGameEventListener<Type>; \
  using Name##Response = ::isles::Handlers<Type const&>;                        \
  using Name##Variable = ::isles::tavrin::Variable<Type>;                       \
  using Name##Event = ::isles::Handlers<Type const&>;                           \
  using Name##Reference = ::isles::tavrin::Reference<Type>;                     \
  using Name##Collection = ::isles::tavrin::Collection<Type>
