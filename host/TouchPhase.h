#pragma once

// The phases of the one finger the host plays with, as script lines name them.
enum class TouchPhase { Down, Move, Up, Cancel };
