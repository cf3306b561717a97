#pragma once
// Test stand-in of the input box: records every question and answers from a
// queue. An answer of std::nullopt is Cancel, which gives the default; an
// empty queue answers Cancel too.

#include <QList>
#include <QString>
#include <optional>

#include "doubles/ScopedServiceRecorder.h"
#include "platform/ui/InputBox.h"

class RecordingInputBoxService : public InputBoxService {
public:
    struct Question {
        QString caption;
        QString prompt;
        QString defaultText;
    };
    QList<Question> questions;
    QList<std::optional<QString>> answers;

    QString ask(const QString& caption, const QString& prompt, const QString& defaultText) override {
        questions.append({caption, prompt, defaultText});
        if (answers.isEmpty()) return defaultText;
        const std::optional<QString> answer = answers.takeFirst();
        return answer ? *answer : defaultText;
    }
};

using ScopedInputBoxRecorder = ScopedServiceRecorder<RecordingInputBoxService, InstallInputBoxService>;
