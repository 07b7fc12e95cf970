#pragma once
// Component lookups by type without a dynamic_cast each time. Every type a
// lookup asks for (GetComponent<T>, the type finds) gets a small number, its
// key; every concrete component type keeps, per key, whether it is a T. The
// first question of a kind is answered by dynamic_cast and kept; later ones
// read one byte. A failed dynamic_cast compares type names along the class
// tree, so a frame of lookups on objects that hold other types paid for a
// string compare per component.

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

// The keys given so far; a new type's key is the count before it.
int& ComponentTypeKeyCount();

template <class T>
int ComponentTypeKey() {
    static const int key = ComponentTypeKeyCount()++;
    return key;
}

// What one concrete component type answers for each key.
class ComponentTypeAnswers {
public:
    enum Answer : std::uint8_t { kUnknown, kNo, kYes };
    Answer Get(int key) const {
        return static_cast<std::size_t>(key) < m_answers.size() ? Answer(m_answers[std::size_t(key)])
                                                                : kUnknown;
    }
    void Set(int key, Answer answer);

private:
    std::vector<std::uint8_t> m_answers;
};

// The answers of the component's own type, kept on the component
// (Component.h).
ComponentTypeAnswers& AnswersOf(const Component& component);
// The answers of a concrete type, made on its first question.
ComponentTypeAnswers& AnswersFor(const std::type_info& type);

// The component as a T, or null: dynamic_cast<T*> by its kept answer.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        ComponentTypeAnswers& answers = AnswersOf(*component);
        const int key = ComponentTypeKey<T>();
        auto answer = answers.Get(key);
        if (answer == ComponentTypeAnswers::kUnknown) {
            answer = dynamic_cast<T*>(component) ? ComponentTypeAnswers::kYes : ComponentTypeAnswers::kNo;
            answers.Set(key, answer);
        }
        if (answer == ComponentTypeAnswers::kNo) return nullptr;
        // A T known to be one: a plain cast down, or across for an interface
        // beside the component's base.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);
    }
}

}  // namespace detail
}  // namespace engine
