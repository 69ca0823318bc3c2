// One item of a list view: a copy of one of the list's templates, which the list places along its axis and, once it
// has scrolled out of reach, puts away to show another index later. A template's root may carry one to give the gap
// after its items and their offset across the list.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class ListView;

class ListItem final : public Component {
 public:
  // The index shown; -1 while put away.
  int itemIndex() const { return _index; }
  const std::string& templateName() const { return _templateName; }
  ListView* listView() const { return _list.get(); }

  // Along the list's axis, without the gap.
  float size() const;

  float padding = 0;      // The gap after the item.
  float crossOffset = 0;  // Across the list, from where the template's anchors put it.

 private:
  friend class ListView;

  Handle<ListView> _list;
  std::string _templateName;
  int _index = -1;
  float _start = 0;   // From the content's start edge, along the list.
  float _extent = 0;  // What it takes of the list, the gap included.
  bool _placed = false;
};

}  // namespace engine
