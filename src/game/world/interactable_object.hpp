#pragma once

namespace isles {

// What a component inherits to answer a tap from close by. It sits on the object of the collider
// that the tap hits, which is tagged `Tag_InteractableObject`.
class IInteractableObject {
 public:
  virtual void InteractEventCallback() = 0;

 protected:
  ~IInteractableObject() = default;
};

}  // namespace isles
