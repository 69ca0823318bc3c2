// The asset manager's lists of requests: in the order of adding, without repeats, and able to tell whether they hold
// a request or drop one without a scan. A walk goes over a copy, so what it calls may change the list.
#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace shell {

template <class T>
class RequestList {
 public:
  bool Contains(const T& request) const { return _places.contains(&request); }

  // False when the list holds it already.
  bool Add(const std::shared_ptr<T>& request) {
    if (Contains(*request)) return false;
    _places.emplace(request.get(), _items.insert(_items.end(), request));
    return true;
  }

  bool Remove(const T& request) {
    const auto found = _places.find(&request);
    if (found == _places.end()) return false;
    _items.erase(found->second);
    _places.erase(found);
    return true;
  }

  std::vector<std::shared_ptr<T>> Snapshot() const { return {_items.begin(), _items.end()}; }

  void Clear() {
    _places.clear();
    _items.clear();
  }

  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }

 private:
  std::list<std::shared_ptr<T>> _items;
  std::unordered_map<const T*, typename std::list<std::shared_ptr<T>>::iterator> _places;
};

}  // namespace shell
