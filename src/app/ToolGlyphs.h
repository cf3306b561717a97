#pragma once
#include <QIcon>
#include <QString>

// The small pictures of the frame's tool buttons, drawn at run time (the
// disabled state is derived by the style). `name` is the button's name
// without its "sbtn_" prefix.
QIcon ToolGlyph(const QString& name);
