#pragma once
// The tweeners of transforms and widgets. Each Begin(go, duration, to) takes
// (or adds) the tweener on the object, starts from the present value and
// plays forward once; a duration of 0 or less writes `to` at once.

#include "engine/core/Quaternion.h"
#include "engine/ui/Tweener.h"

namespace ui {

class Panel;
class Widget;

class TweenPosition : public Tweener {
public:
    engine::Vector3 from, to;
    bool worldSpace = false;
    engine::Vector3 value() const;
    void SetValue(engine::Vector3 v);
    static engine::Ref<TweenPosition> Begin(engine::Ref<engine::GameObject> go, float duration,
                                            engine::Vector3 to, bool worldSpace = false);

protected:
    void OnUpdate(float value, bool finished) override;
};

class TweenScale : public Tweener {
public:
    engine::Vector3 from = engine::Vector3::one(), to = engine::Vector3::one();
    engine::Vector3 value() const;
    void SetValue(engine::Vector3 v);
    static engine::Ref<TweenScale> Begin(engine::Ref<engine::GameObject> go, float duration,
                                         engine::Vector3 to);

protected:
    void OnUpdate(float value, bool finished) override;
};

// Euler angles from and to; by default the angles themselves are blended
// (so 0 → 360 spins once), with quaternionLerp the rotations are slerped.
class TweenRotation : public Tweener {
public:
    engine::Vector3 from, to;
    bool quaternionLerp = false;
    engine::Quaternion value() const;
    void SetValue(engine::Quaternion q);
    static engine::Ref<TweenRotation> Begin(engine::Ref<engine::GameObject> go, float duration,
                                            engine::Quaternion to);

protected:
    void OnUpdate(float value, bool finished) override;
};

// The alpha of the object's widget, else its panel, else every widget below.
class TweenAlpha : public Tweener {
public:
    float from = 1, to = 1;
    float value() const;
    void SetValue(float a);
    static engine::Ref<TweenAlpha> Begin(engine::Ref<engine::GameObject> go, float duration, float to);

protected:
    void OnUpdate(float value, bool finished) override;
};

class TweenWidth : public Tweener {
public:
    int from = 100, to = 100;
    int value() const;
    void SetValue(int w);
    static engine::Ref<TweenWidth> Begin(engine::Ref<engine::GameObject> go, float duration, int to);

protected:
    void OnUpdate(float value, bool finished) override;
};

class TweenHeight : public Tweener {
public:
    int from = 100, to = 100;
    int value() const;
    void SetValue(int h);
    static engine::Ref<TweenHeight> Begin(engine::Ref<engine::GameObject> go, float duration, int to);

protected:
    void OnUpdate(float value, bool finished) override;
};

// The colour of the object's widget, else of every widget below.
class TweenColor : public Tweener {
public:
    engine::Color from = engine::Color::white(), to = engine::Color::white();
    engine::Color value() const;
    void SetValue(engine::Color c);
    static engine::Ref<TweenColor> Begin(engine::Ref<engine::GameObject> go, float duration,
                                         engine::Color to);

protected:
    void OnUpdate(float value, bool finished) override;
};

// Plays every tweener of its group on the target (and, with includeChildren,
// the target's subtree, inactive objects included), resetting them first when
// resetOnPlay; onFinished runs once all of them have finished.
class TweenGroupPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;  // none: this object
    bool includeChildren = false;
    bool resetOnPlay = false;
    int group = 0;
    Callbacks onFinished;

    void Play(bool forward);

private:
    int m_running = 0;
    int m_generation = 0;
};

}  // namespace ui
