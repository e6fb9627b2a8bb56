#pragma once
// The reactive types by name only, for headers that declare members and
// functions using them (a view model's inputs and outputs, a screen's relays)
// without paying for the operators; the .cpp that builds the chains includes
// the full headers.

namespace rx {

struct Void;
template <class T>
class Observable;
template <class T>
class Observer;
template <class T>
class Driver;
template <class T>
class Binder;
template <class T>
class BehaviorRelay;
template <class T>
class PublishRelay;
template <class T>
class BehaviorSubject;
template <class T>
class PublishSubject;
template <class T>
class ReplaySubject;
class Disposable;
class DisposeBag;

} // namespace rx
