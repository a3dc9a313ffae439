#pragma once

#include "engine/scene/Behaviour.h"

class Label;

/// Fills the label on its object once, going by the object's name.
class LabelFiller : public Behaviour {
public:
    std::string textid;

protected:
    /// `mark` is what the object's name holds beside the id.
    explicit LabelFiller(std::string_view mark) : mark(mark) {}
    virtual std::string TextFor(const Label& label) const = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    std::string_view mark;
};

/// On an object named "I18_" and a text id: shows that text.
class LocalizedText : public LabelFiller {
public:
    LocalizedText() : LabelFiller("I18_") {}

private:
    std::string TextFor(const Label& label) const override;
};

/// On an object named "HC_" and a tuning id: puts that value in place of the label's "{0}".
class HardcodeText : public LabelFiller {
public:
    HardcodeText() : LabelFiller("HC_") {}

private:
    std::string TextFor(const Label& label) const override;
};
