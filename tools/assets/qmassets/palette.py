"""The two colour schemes. Every themed picture is drawn once with each."""

from dataclasses import dataclass


def rgb(hex_text, alpha=1.0):
    """'#rrggbb' to a cairo (r, g, b, a) tuple."""
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, alpha)


@dataclass(frozen=True)
class Palette:
    theme_id: int
    sky_top: tuple        # background, top
    sky_bottom: tuple     # background, bottom
    glow: tuple           # spotlight and halo colour
    panel_top: tuple      # dialog boards and panels
    panel_bottom: tuple
    button_top: tuple     # main buttons
    button_bottom: tuple
    pressed_top: tuple    # main buttons held down
    pressed_bottom: tuple
    rim_light: tuple      # frames (gold)
    rim_dark: tuple
    text: tuple
    accent: tuple         # small highlights: stars, badges
    snow: bool            # Christmas motifs: snow caps, flakes, holly


DEFAULT = Palette(
    theme_id=0,
    sky_top=rgb("#1a0b4a"), sky_bottom=rgb("#05061f"),
    glow=rgb("#7a5cff"),
    panel_top=rgb("#2b1f7a"), panel_bottom=rgb("#120c3d"),
    button_top=rgb("#3a4fd8"), button_bottom=rgb("#1c1f86"),
    pressed_top=rgb("#f2a93b"), pressed_bottom=rgb("#c4561a"),
    rim_light=rgb("#ffe9a3"), rim_dark=rgb("#c08a1e"),
    text=rgb("#ffffff"),
    accent=rgb("#ffd34d"),
    snow=False,
)

CHRISTMAS = Palette(
    theme_id=1,
    sky_top=rgb("#0d3b2a"), sky_bottom=rgb("#040f14"),
    glow=rgb("#ff5a5a"),
    panel_top=rgb("#1f6b3f"), panel_bottom=rgb("#0b2e1c"),
    button_top=rgb("#e0383b"), button_bottom=rgb("#8c1118"),
    pressed_top=rgb("#3fbf66"), pressed_bottom=rgb("#12692f"),
    rim_light=rgb("#fff0b0"), rim_dark=rgb("#c9962a"),
    text=rgb("#ffffff"),
    accent=rgb("#ffd34d"),
    snow=True,
)

THEMES = (DEFAULT, CHRISTMAS)

# Fixed colours shared by both themes.
ANSWER_NORMAL = (rgb("#2540c8"), rgb("#0d1560"))
ANSWER_CHOSEN = (rgb("#ffb347"), rgb("#d2620f"))
ANSWER_RIGHT = (rgb("#4be37a"), rgb("#0f8a3a"))
DISABLED = (rgb("#6b6f80"), rgb("#34374a"))
DISABLED_RIM = (rgb("#b9bccb"), rgb("#6a6d7d"))
SAFE_GOLD = rgb("#ffd34d")
WHITE = rgb("#ffffff")
SHADOW = rgb("#000000", 0.45)
RED = rgb("#e8323a")
GREEN = rgb("#2fbf5a")
