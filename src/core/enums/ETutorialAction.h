#pragma once

/// The input that a step of the tutorial, or a stretch of a level, allows.
enum class ETutorialAction { None, Dash, Fly, Dashup, Any };
