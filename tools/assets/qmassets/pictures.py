"""Painters of the pictures. Each takes (ctx, w, h, p) with p the theme's palette.

Where a picture carries nodes placed by the game, the comments give those
positions in the picture's own pixels (y down) so the drawing leaves them room.
"""

import math
import random

from . import draw as d
from . import glyphs as g
from . import palette as pal
from . import parts

LADDER = (200, 400, 600, 1000, 2000, 3000, 6000, 10000, 14000, 22000,
          30000, 40000, 60000, 85000, 150000)
SAFE_LEVELS = (5, 10)
LADDER_ROW0 = 70      # centre of row 1 above the frame's bottom edge
LADDER_STEP = 54

AVATARS = (
    dict(skin=pal.rgb("#f5c9a0"), hair=pal.rgb("#5a3217"), shirt=pal.rgb("#e8453c"), back=pal.rgb("#5aa9ff")),
    dict(skin=pal.rgb("#ffd9b8"), hair=pal.rgb("#f2c14e"), shirt=pal.rgb("#8e44ad"), back=pal.rgb("#ff8fb1"),
         long_hair=True),
    dict(skin=pal.rgb("#8d5524"), hair=pal.rgb("#1b1b1b"), shirt=pal.rgb("#27ae60"), back=pal.rgb("#ffc857")),
    dict(skin=pal.rgb("#e0ac69"), hair=pal.rgb("#2b1b10"), shirt=pal.rgb("#2d6cdf"), back=pal.rgb("#7be0c3"),
         long_hair=True),
    dict(skin=pal.rgb("#f1c27d"), hair=pal.rgb("#a0a0a0"), shirt=pal.rgb("#d35400"), back=pal.rgb("#b39dff"),
         glasses=True),
    dict(skin=pal.rgb("#c68642"), hair=pal.rgb("#b5301f"), shirt=pal.rgb("#16a085"), back=pal.rgb("#ff9e5e"),
         long_hair=True, glasses=True),
)

CATEGORIES = {
    "geo": ("GEOGRAPHY", g.globe, pal.rgb("#1f8fd6")),
    "sci": ("SCIENCE", g.atom, pal.rgb("#7b3fd6")),
    "his": ("HISTORY", g.column, pal.rgb("#b5651d")),
    "ent": ("ENTERTAIN", g.film, pal.rgb("#d6336c")),
    "spo": ("SPORT", g.ball, pal.rgb("#e07b00")),
    "nat": ("NATURE", g.leaf, pal.rgb("#2f9e44")),
}


def money(n):
    return f"{n:,}"


# ---------------------------------------------------------------- backgrounds

def background(ctx, w, h, p):
    ctx.rectangle(0, 0, w, h)
    d.fill_path(ctx, d.vgrad(0, h, p.sky_top, d.mix(p.sky_top, p.sky_bottom, 0.5), p.sky_bottom))
    _spotlights(ctx, w, h, p)
    ctx.arc(w / 2, h * 0.52, w * 0.75, 0, 2 * math.pi)
    d.fill_path(ctx, d.rgrad(w / 2, h * 0.52, w * 0.75, d.with_alpha(p.glow, 0.28), d.with_alpha(p.glow, 0.0)))
    _stage(ctx, w, h, p)
    if p.snow:
        _christmas_scenery(ctx, w, h, p)
    else:
        rnd = random.Random(3)
        for _ in range(70):
            d.sparkle(ctx, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(2, 7),
                      d.with_alpha(pal.WHITE, rnd.uniform(0.2, 0.7)))


def _spotlights(ctx, w, h, p):
    for x0, spread, tilt in ((w * 0.15, 0.16, 0.25), (w * 0.85, 0.16, -0.25), (w * 0.5, 0.12, 0.0)):
        ctx.save()
        ctx.translate(x0, -20)
        ctx.rotate(tilt)
        ctx.move_to(0, 0)
        ctx.line_to(-h * spread, h * 1.1)
        ctx.line_to(h * spread, h * 1.1)
        ctx.close_path()
        d.fill_path(ctx, d.vgrad(0, h * 1.1, d.with_alpha(pal.WHITE, 0.16), d.with_alpha(p.glow, 0.05),
                                 d.with_alpha(p.glow, 0.0)))
        ctx.restore()


def _stage(ctx, w, h, p):
    ctx.save()
    ctx.translate(w / 2, h * 0.97)
    ctx.scale(w * 0.9, h * 0.07)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    d.fill_path(ctx, d.rgrad(w / 2, h * 0.97, w * 0.9, d.with_alpha(p.glow, 0.45), d.with_alpha(p.glow, 0.0)))
    for i in range(1, 5):
        ctx.save()
        ctx.translate(w / 2, h * 0.99)
        ctx.scale(w * 0.18 * i, h * 0.018 * i)
        ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
        ctx.restore()
        d.stroke_path(ctx, d.with_alpha(p.rim_light, 0.18 / i), 2)


def _christmas_scenery(ctx, w, h, p):
    d.scatter_snow(ctx, w, h, 220, seed=11, size=(1.5, 5))
    _lights_garland(ctx, w)
    for i, (x, s) in enumerate(((60, 1.0), (655, 1.1), (140, 0.7), (590, 0.65))):
        _pine(ctx, x, h - 70, 150 * s, seed=i)
    ctx.new_path()
    ctx.move_to(0, h - 90)
    ctx.curve_to(w * 0.25, h - 130, w * 0.45, h - 60, w * 0.65, h - 95)
    ctx.curve_to(w * 0.8, h - 120, w * 0.9, h - 100, w, h - 110)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    d.fill_path(ctx, d.vgrad(h - 130, h, pal.rgb("#ffffff"), pal.rgb("#cfe0f0")))


def _lights_garland(ctx, w):
    colours = (pal.RED, pal.SAFE_GOLD, pal.GREEN, pal.rgb("#4fc3ff"))
    ctx.new_path()
    ctx.move_to(-10, 18)
    for i in range(4):
        x0 = w * i / 4
        ctx.curve_to(x0 + w / 12, 70, x0 + w / 6, 70, x0 + w / 4, 18)
    d.stroke_path(ctx, pal.rgb("#0b3a1e"), 3)
    for i in range(25):
        t = i / 24
        seg = min(3, int(t * 4))
        local = t * 4 - seg
        y = 18 + 52 * 4 * local * (1 - local) * 0.75
        x = w * t
        ctx.arc(x, y + 6, 6, 0, 2 * math.pi)
        col = colours[i % 4]
        d.fill_path(ctx, d.rgrad(x - 2, y + 4, 8, d.lighter(col, 0.6), col))
        ctx.arc(x, y + 6, 14, 0, 2 * math.pi)
        d.fill_path(ctx, d.rgrad(x, y + 6, 14, d.with_alpha(col, 0.35), d.with_alpha(col, 0.0)))


def _pine(ctx, x, base, hgt, seed):
    rnd = random.Random(seed)
    ctx.rectangle(x - hgt * 0.05, base - hgt * 0.1, hgt * 0.1, hgt * 0.15)
    d.fill_path(ctx, pal.rgb("#4a2a12"))
    for k in range(3):
        top = base - hgt * (0.45 + 0.28 * k)
        half = hgt * (0.42 - 0.1 * k)
        d.polygon(ctx, [(x, top - hgt * 0.3), (x + half, base - hgt * (0.08 + 0.28 * k)),
                        (x - half, base - hgt * (0.08 + 0.28 * k))])
        d.fill_path(ctx, d.vgrad(top - hgt * 0.3, base, pal.rgb("#1f7a3a"), pal.rgb("#0b3d1c")))
        d.snow_cap(ctx, x - half * 0.55, base - hgt * (0.2 + 0.28 * k), half * 1.1, 6, seed=rnd.randint(0, 99))
    d.polygon(ctx, d.star_points(x, base - hgt * 1.12, hgt * 0.09, hgt * 0.04))
    d.fill_path(ctx, pal.SAFE_GOLD)


# ---------------------------------------------------------------- main menu

def badge(ctx, w, h, p):
    """The logo: a medallion with a question mark above a ribbon with the title."""
    cx, cy, r = w / 2, h * 0.40, h * 0.36
    rnd = random.Random(5)
    for i in range(24):
        a = i * math.pi / 12
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r * 1.3, a - 0.06, a + 0.06)
        ctx.close_path()
        d.fill_path(ctx, d.rgrad(cx, cy, r * 1.3, d.with_alpha(p.rim_light, 0.55), d.with_alpha(p.rim_light, 0.0)))
    for _ in range(10):
        a = rnd.uniform(0, 2 * math.pi)
        d.sparkle(ctx, cx + math.cos(a) * r * 1.2, cy + math.sin(a) * r * 1.05, rnd.uniform(5, 10), p.rim_light)

    def disc():
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    d.drop_shadow(ctx, disc, dy=5, alpha=0.5)
    disc()
    d.fill_path(ctx, d.rgrad(cx, cy - r * 0.4, r * 1.4, d.lighter(p.button_top, 0.25),
                             d.darker(p.button_bottom, 0.45)))
    d.gloss(ctx, disc, cy - r, cy + r, 0.25)
    d.gold_rim(ctx, disc, cy - r, cy + r, p, 9)
    ctx.arc(cx, cy, r * 0.8, 0, 2 * math.pi)
    d.stroke_path(ctx, d.with_alpha(p.rim_light, 0.5), 2)
    gold = d.vgrad(cy - r * 0.6, cy + r * 0.6, pal.rgb("#fff6c8"), pal.rgb("#ffc93c"), pal.rgb("#c8820e"))
    d.text(ctx, "?", cx, cy + 4, r * 1.35, outline=pal.rgb("#4a2a04"), outline_width=6, fill=gold)
    _title_ribbon(ctx, w, h, p)
    if p.snow:
        d.snow_cap(ctx, cx - r * 0.75, cy - r * 0.93, r * 1.5, 16, seed=4)
        d.holly(ctx, cx + r * 0.72, cy - r * 0.72, 30)


def _title_ribbon(ctx, w, h, p):
    top, rh = h * 0.64, h * 0.28
    x0, x1 = 8, w - 8
    tail = 42
    fill = (pal.rgb("#e0383b"), pal.rgb("#8c1118")) if p.snow else (pal.rgb("#8a3ee8"), pal.rgb("#3a1190"))
    for side in (-1, 1):
        ex = x0 if side < 0 else x1
        inner = ex - side * tail * 1.6
        d.polygon(ctx, [(ex, top + rh * 0.25), (inner, top + rh * 0.25), (inner, top + rh * 1.05),
                        (ex, top + rh * 1.05), (ex - side * tail * 0.45, top + rh * 0.65)])
        d.fill_path(ctx, d.darker(fill[1], 0.25))

    def band():
        ctx.new_path()
        ctx.move_to(x0 + tail, top)
        ctx.curve_to(w * 0.35, top - rh * 0.18, w * 0.65, top - rh * 0.18, x1 - tail, top)
        ctx.line_to(x1 - tail, top + rh * 0.82)
        ctx.curve_to(w * 0.65, top + rh * 0.64, w * 0.35, top + rh * 0.64, x0 + tail, top + rh * 0.82)
        ctx.close_path()
    d.drop_shadow(ctx, band, dy=4, alpha=0.4, spread=3)
    band()
    d.fill_path(ctx, d.vgrad(top, top + rh, fill[0], fill[1]))
    d.gloss(ctx, band, top - rh * 0.2, top + rh * 0.8, 0.25)
    d.gold_rim(ctx, band, top, top + rh, p, 4)
    size = d.fit_size(ctx, "QUORRO MINDRUNG", 44, w - 2 * tail - 40)
    d.text(ctx, "QUORRO MINDRUNG", w / 2, top + rh * 0.33, size, pal.WHITE,
           outline=pal.rgb("#2a0a40"), outline_width=5)


def menu_button(label, glyph, pressed=False):
    def paint(ctx, w, h, p):
        parts.pill_button(ctx, w, h, p, label, pressed=pressed, icon=glyph)
    return paint


def icon_button(glyph, pressed=False):
    def paint(ctx, w, h, p):
        parts.round_button(ctx, w, h, p, glyph, pressed=pressed)
    return paint


def money_icon(ctx, w, h, p):
    g.coin(ctx, w / 2, h / 2, min(w, h) / 2 - 2)


def back_button(ctx, w, h, p):
    parts.round_button(ctx, w, h, p, g.door)


def install_button(pressed):
    def paint(ctx, w, h, p):
        fill = (pal.rgb("#1fae5a"), pal.rgb("#0b6b31")) if not pressed else (pal.rgb("#0f8a43"), pal.rgb("#064d22"))
        parts.pill_button(ctx, w, h, p, "INSTALL", pressed=pressed, icon=g.download, fill=fill)
    return paint


# ---------------------------------------------------------------- dialogs

def message_board(ctx, w, h, p):
    """The message dialog: content centred at 200 above the bottom, buttons at 80 above it."""
    parts.board(ctx, 6, 26, w - 12, h - 32, p)
    cx = w / 2
    d.glow(ctx, lambda: ctx.arc(cx, 26, 24, 0, 2 * math.pi), p.rim_light, 14, steps=4)
    ctx.arc(cx, 26, 22, 0, 2 * math.pi)
    d.fill_path(ctx, d.rgrad(cx - 5, 20, 26, d.lighter(p.accent, 0.5), p.rim_dark))
    ctx.arc(cx, 26, 22, 0, 2 * math.pi)
    d.stroke_path(ctx, d.darker(p.rim_dark, 0.5), 2)
    d.text(ctx, "!", cx, 27, 30, pal.rgb("#3a1a00"), shadow=False)


def settings_board(ctx, w, h, p):
    """Settings: 'Sound' row 230 below the top, separator at 290, theme row 410 below the top."""
    parts.board(ctx, 6, 8, w - 12, h - 14, p, title="SETTINGS")


def dialog_button(pressed):
    def paint(ctx, w, h, p):
        parts.pill_button(ctx, w, h, p, "", pressed=pressed, radius=18)
    return paint


def close_button(ctx, w, h, p):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4

    def disc():
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    d.drop_shadow(ctx, disc, dy=2, alpha=0.4, spread=2)
    disc()
    d.fill_path(ctx, d.vgrad(cy - r, cy + r, pal.rgb("#ff6b6b"), pal.rgb("#b0141c")))
    d.gloss(ctx, disc, cy - r, cy + r, 0.35)
    d.gold_rim(ctx, disc, cy - r, cy + r, p, max(3, r / 8))
    g.cross(ctx, cx, cy, r * 0.9)


def switch(on):
    """The sound switch; the off picture is laid over the on picture, so both are opaque and alike in shape."""
    def paint(ctx, w, h, p):
        x, y, bw, bh = 4, 4, w - 8, h - 8

        def path():
            d.rounded_rect(ctx, x, y, bw, bh, bh / 2)
        fill = (pal.rgb("#3fd46e"), pal.rgb("#138a3c")) if on else (pal.rgb("#7a7f92"), pal.rgb("#3e4254"))
        path()
        d.fill_path(ctx, d.vgrad(y, y + bh, *fill))
        d.gloss(ctx, path, y, y + bh, 0.3)
        d.gold_rim(ctx, path, y, y + bh, p, 4)
        knob_x = x + bw - bh / 2 if on else x + bh / 2
        ctx.arc(knob_x, y + bh / 2, bh / 2 - 6, 0, 2 * math.pi)
        d.fill_path(ctx, d.rgrad(knob_x - 6, y + bh / 2 - 8, bh / 2, pal.WHITE, pal.rgb("#c9cfe0")), preserve=True)
        d.stroke_path(ctx, pal.rgb("#2a2f40", 0.6), 2)
        g.speaker(ctx, knob_x, y + bh / 2, bh * 0.22, muted=not on)
        label_x = x + (bw - bh) / 2 if on else x + bh + (bw - bh) / 2
        d.text(ctx, "ON" if on else "OFF", label_x, y + bh / 2, bh * 0.42, pal.WHITE,
               outline=pal.rgb("#1a1a1a", 0.5), outline_width=3)
        if p.snow:
            d.snow_cap(ctx, x + bh * 0.4, y + 1, bw - bh * 0.8, 9, seed=3 + int(on))
    return paint


def separator(ctx, w, h, p):
    ctx.rectangle(0, h / 2 - 1.5, w, 3)
    d.fill_path(ctx, d.hgrad(0, w, d.with_alpha(p.rim_light, 0), p.rim_light, p.accent, p.rim_light,
                             d.with_alpha(p.rim_light, 0)))
    d.sparkle(ctx, w / 2, h / 2, h / 2, p.rim_light)


def theme_thumbnail(theme):
    def paint(ctx, w, h, p):
        def path():
            d.rounded_rect(ctx, 4, 4, w - 8, h - 8, 16)
        ctx.save()
        path()
        ctx.clip()
        ctx.translate(4, 4)
        ctx.scale((w - 8) / 720, (w - 8) / 720)
        background(ctx, 720, int(720 * (h - 8) / (w - 8)), theme)
        ctx.restore()
        ctx.save()
        ctx.translate(w / 2 - 55, 12)
        ctx.scale(110 / 420, 110 / 420)
        badge(ctx, 420, 300, theme)
        ctx.restore()
        label = "CHRISTMAS" if theme.snow else "CLASSIC"
        d.rounded_rect(ctx, 16, h - 44, w - 32, 30, 12)
        d.fill_path(ctx, d.with_alpha(theme.button_bottom, 0.9))
        d.text(ctx, label, w / 2, h - 29, 20, pal.WHITE)
        d.gold_rim(ctx, path, 4, h - 4, theme, 4)
    return paint


def check_mark(ctx, w, h, p):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    d.fill_path(ctx, d.vgrad(cy - r, cy + r, pal.rgb("#5cf08a"), pal.rgb("#12863a")), preserve=True)
    d.stroke_path(ctx, pal.WHITE, 3)
    g.check(ctx, cx, cy, r * 0.85)


# ---------------------------------------------------------------- round

def question_board(ctx, w, h, p):
    """Question text (four lines of 34 at most, 500 wide) sits in the plain middle."""
    y0, bh = 10, h - 20

    def path():
        d.lozenge(ctx, 10, y0, w - 20, bh, 46)
    ctx.move_to(0, h / 2)
    ctx.line_to(w, h / 2)
    d.stroke_path(ctx, d.with_alpha(p.rim_dark, 0.9), 3)
    d.glow(ctx, path, p.glow, 18, steps=6)
    path()
    d.fill_path(ctx, d.vgrad(y0, y0 + bh, pal.rgb("#2a2f9e"), pal.rgb("#100b4a"), pal.rgb("#22207e")))
    d.gloss(ctx, path, y0, y0 + bh, 0.18)
    d.gold_rim(ctx, path, y0, y0 + bh, p, 6)
    ctx.save()
    path()
    ctx.clip()
    d.lozenge(ctx, 24, y0 + 12, w - 48, bh - 24, 40)
    d.stroke_path(ctx, d.with_alpha(p.rim_light, 0.35), 1.5)
    ctx.restore()


def answer_button(fill):
    """The letter badge is placed at x 125, the title centred (up to 360 wide): the middle stays plain."""
    def paint(ctx, w, h, p):
        parts.answer_shape(ctx, w, h, fill, p)
    return paint


def letter(name):
    def paint(ctx, w, h, p):
        parts.letter_badge(ctx, w, h, name)
    return paint


def divider_line(ctx, w, h, p):
    ctx.rectangle(0, h / 2 - 2, w, 4)
    d.fill_path(ctx, d.hgrad(0, w, d.with_alpha(p.rim_dark, 0), p.rim_light, p.rim_dark, p.rim_light,
                             d.with_alpha(p.rim_dark, 0)))
    ctx.rectangle(0, h / 2 - 5, w, 10)
    d.fill_path(ctx, d.hgrad(0, w, d.with_alpha(p.glow, 0), d.with_alpha(p.glow, 0.35), d.with_alpha(p.glow, 0)))


def lifeline(glyph, disabled=False):
    def paint(ctx, w, h, p):
        parts.oval_icon(ctx, w, h, p, glyph, disabled=disabled)
    return paint


def clock_frame(ctx, w, h, p):
    """The clock icon sits at x 60, the seconds label at x 120."""
    def path():
        d.rounded_rect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    path()
    d.fill_path(ctx, d.vgrad(4, h - 4, pal.rgb("#1a1460"), pal.rgb("#070428")))
    d.gold_rim(ctx, path, 4, h - 4, p, 3)
    ctx.arc(60, h / 2, 21, 0, 2 * math.pi)
    d.fill_path(ctx, d.with_alpha(p.glow, 0.35))


def clock(ctx, w, h, p):
    g.stopwatch(ctx, w / 2, h / 2 + 1, min(w, h) / 2 - 3)


def ladder_frame(ctx, w, h, p):
    parts.board(ctx, 4, 4, w - 8, h - 8, pal.DEFAULT, radius=30, rim=6)
    for k in range(1, 16):
        cy = h - (LADDER_ROW0 + LADDER_STEP * (k - 1))
        if k % 2 == 0:
            d.rounded_rect(ctx, 18, cy - 24, w - 36, 48, 20)
            d.fill_path(ctx, d.with_alpha(pal.WHITE, 0.05))


def ladder(ctx, w, h, p):
    """Transparent: the prize rows, question 1 at the bottom, over the moving highlight."""
    for k, prize in enumerate(LADDER, start=1):
        cy = h - (LADDER_ROW0 + LADDER_STEP * (k - 1))
        safe = k in SAFE_LEVELS
        colour = pal.SAFE_GOLD if safe else pal.rgb("#e6ecff")
        if safe:
            d.rounded_rect(ctx, 22, cy - 23, w - 44, 46, 20)
            d.stroke_path(ctx, d.with_alpha(pal.SAFE_GOLD, 0.9), 2.5)
            d.sparkle(ctx, w - 60, cy, 12, pal.SAFE_GOLD)
        d.text(ctx, str(k), 78, cy, 30, colour, outline=pal.rgb("#0a0630"), outline_width=3)
        ctx.save()
        ctx.translate(126, cy)
        ctx.rotate(math.pi / 4)
        ctx.rectangle(-5, -5, 10, 10)
        ctx.restore()
        d.fill_path(ctx, colour)
        d.text(ctx, money(prize), 300, cy, 34 if k < 15 else 38, colour,
               outline=pal.rgb("#0a0630"), outline_width=3)


def highlight(ctx, w, h, p):
    def path():
        d.rounded_rect(ctx, 8, 6, w - 16, h - 12, (h - 12) / 2)
    d.glow(ctx, path, pal.rgb("#ffb020"), 14, steps=6)
    path()
    d.fill_path(ctx, d.vgrad(6, h - 6, pal.rgb("#ffc24d", 0.95), pal.rgb("#e06a0a", 0.95)))
    d.gloss(ctx, path, 6, h - 6, 0.3)
    path()
    d.stroke_path(ctx, pal.rgb("#fff1c0"), 2)


def audience_board(ctx, w, h, p):
    """Bars stand at x 143, 275, 407, 539, from 100 to 400 above the bottom; letters under them."""
    parts.board(ctx, 6, 8, w - 12, h - 14, pal.DEFAULT, title="ASK THE AUDIENCE")
    for i, x in enumerate((143, 275, 407, 539)):
        top, bottom = h - 404, h - 96
        d.rounded_rect(ctx, x - 28, top, 56, bottom - top, 16)
        d.fill_path(ctx, pal.rgb("#05031a", 0.65), preserve=True)
        d.stroke_path(ctx, d.with_alpha(pal.DEFAULT.rim_light, 0.6), 2)
        for k in range(1, 4):
            yy = bottom - (bottom - top) * k / 4
            ctx.move_to(x - 22, yy)
            ctx.line_to(x + 22, yy)
            d.stroke_path(ctx, pal.rgb("#ffffff", 0.12), 1)
        ctx.save()
        ctx.translate(x - 24, h - 84)
        parts.letter_badge(ctx, 48, 48, "ABCD"[i])
        ctx.restore()


def percent_bar(ctx, w, h, p):
    def path():
        d.rounded_rect(ctx, 2, 3, w - 4, h - 6, (h - 6) / 2)
    path()
    d.fill_path(ctx, d.hgrad(0, w, pal.rgb("#ff8a00"), pal.rgb("#ffc83d"), pal.rgb("#fff08a")))
    d.gloss(ctx, path, 3, h - 3, 0.4)
    path()
    d.stroke_path(ctx, pal.rgb("#7a3a00"), 2)


def call_board(ctx, w, h, p):
    """Friends at (170, 299), (342, 229), (512, 299) and the answer line at (340, 70), from the bottom left."""
    parts.board(ctx, 6, 8, w - 12, h - 14, p, title="PHONE A FRIEND")
    for x, y in ((170, 299), (342, 229), (512, 299)):
        ctx.arc(x, h - y, 86, 0, 2 * math.pi)
        d.fill_path(ctx, d.rgrad(x, h - y, 86, d.with_alpha(p.glow, 0.5), d.with_alpha(p.glow, 0.0)))
    _answer_slot(ctx, 340, h - 70, 440, 56, p)


def consult_board(ctx, w, h, p):
    parts.board(ctx, 6, 8, w - 12, h - 14, p, title="ASK YOUR FRIENDS")
    g.people(ctx, w / 2, h / 2 + 10, 90)
    _answer_slot(ctx, w / 2, h - 70, 440, 56, p)


def _answer_slot(ctx, cx, cy, w, h, p):
    d.rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h, h / 2)
    d.fill_path(ctx, pal.rgb("#05031a", 0.6), preserve=True)
    d.stroke_path(ctx, d.with_alpha(p.rim_light, 0.7), 2)


def avatar(n):
    def paint(ctx, w, h, p):
        parts.avatar(ctx, w, h, AVATARS[n - 1])
    return paint


# ---------------------------------------------------------------- versus

def competitor_board(ctx, w, h, p):
    """Money row 360 above the bottom (icon 230, label from 280); avatars at (130, 200) and (540, 200).

    The lowest 60 units stay empty: the search button below reaches up to there.
    """
    top, bottom = 24, h - 60
    parts.board(ctx, 6, top, w - 12, bottom - top, p, radius=30)
    band_y = h - 360
    d.rounded_rect(ctx, 180, band_y - 26, 440, 52, 26)
    d.fill_path(ctx, pal.rgb("#05031a", 0.55), preserve=True)
    d.stroke_path(ctx, d.with_alpha(p.rim_light, 0.7), 2)
    for x in (130, 540):
        ctx.arc(x, h - 200, 86, 0, 2 * math.pi)
        d.fill_path(ctx, d.rgrad(x, h - 200, 86, d.with_alpha(p.glow, 0.55), d.with_alpha(p.glow, 0.0)))
    gold = d.vgrad(h - 240, h - 160, pal.rgb("#fff6c8"), pal.rgb("#ffc93c"), pal.rgb("#c8820e"))
    d.text(ctx, "VS", 335, h - 200, 72, outline=pal.rgb("#3a1a00"), outline_width=5, fill=gold)
    d.text(ctx, "YOU", 130, h - 90, 24, p.text)
    d.text(ctx, "OPPONENT", 540, h - 90, 24, p.text)


def ribbon(label):
    def paint(ctx, w, h, p):
        parts.title_strip(ctx, w / 2, 3, w - 6, h - 6, p, label, int(h * 0.5))
    return paint


def stake_button(chosen):
    """The stake amount is the button's title, centred; the coin sits on the left."""
    def paint(ctx, w, h, p):
        fill = (pal.rgb("#ffc24d"), pal.rgb("#d2620f")) if chosen else None
        parts.pill_button(ctx, w, h, p, "", pressed=chosen, fill=fill)
        g.coin(ctx, 62, h / 2 + (3 if chosen else 0) - 2, 30)
        if chosen:
            g.check(ctx, w - 58, h / 2, 26, pal.rgb("#ffffff"))
    return paint


def search_button(searching):
    def paint(ctx, w, h, p):
        label = "SEARCHING..." if searching else "FIND OPPONENT"
        parts.pill_button(ctx, w, h, p, label, pressed=searching, icon=g.magnifier)
    return paint


def unknown_avatar(ctx, w, h, p):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4

    def disc():
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    disc()
    d.fill_path(ctx, d.rgrad(cx, cy - r * 0.3, r * 1.3, pal.rgb("#4a4f78"), pal.rgb("#1c1f3a")))
    ctx.save()
    disc()
    ctx.clip()
    ctx.arc(cx, cy - r * 0.15, r * 0.36, 0, 2 * math.pi)
    d.fill_path(ctx, pal.rgb("#6d7398"))
    ctx.save()
    ctx.translate(cx, cy + r * 0.95)
    ctx.scale(r * 0.75, r * 0.55)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    d.fill_path(ctx, pal.rgb("#6d7398"))
    ctx.restore()
    d.text(ctx, "?", cx, cy - r * 0.12, r * 0.7, pal.WHITE, outline=pal.rgb("#1c1f3a"), outline_width=4)
    d.gold_rim(ctx, disc, cy - r, cy + r, pal.Palette(**{**pal.DEFAULT.__dict__,
                                                         "rim_light": pal.rgb("#d0d4ea"),
                                                         "rim_dark": pal.rgb("#7a7f9e")}), 6)


def magnifier(ctx, w, h, p):
    g.magnifier(ctx, w / 2 - 4, h / 2 - 4, min(w, h) / 2 - 8)


def avatar_board(ctx, w, h, p):
    """Avatars at x 157, 341, 525 and y 298, 130 above the bottom."""
    parts.board(ctx, 6, 8, w - 12, h - 14, p, title="CHOOSE YOUR AVATAR")
    for y in (298, 130):
        for x in (157, 341, 525):
            ctx.arc(x, h - y, 82, 0, 2 * math.pi)
            d.fill_path(ctx, d.rgrad(x, h - y, 82, d.with_alpha(p.glow, 0.45), d.with_alpha(p.glow, 0.0)))


def versus_panel(ctx, w, h, p):
    """Life marks at x 245-250, scores at x 60 (opponent) and 430 (player); an avatar covers one end."""
    def path():
        d.rounded_rect(ctx, 4, 6, w - 8, h - 12, (h - 12) / 2)
    d.drop_shadow(ctx, path, dy=3, alpha=0.4, spread=3)
    path()
    d.fill_path(ctx, d.vgrad(6, h - 6, pal.rgb("#2b1f7a"), pal.rgb("#0d0838")))
    d.gloss(ctx, path, 6, h - 6, 0.2)
    d.gold_rim(ctx, path, 6, h - 6, pal.DEFAULT, 4)
    for x in (60, 432):
        ctx.arc(x, h / 2, 30, 0, 2 * math.pi)
        d.fill_path(ctx, pal.rgb("#05031a", 0.7), preserve=True)
        d.stroke_path(ctx, d.with_alpha(pal.DEFAULT.rim_light, 0.8), 2)


def versus_clock(ctx, w, h, p):
    """The match clock; its label sits at the centre."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 6

    def disc():
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    d.glow(ctx, disc, pal.DEFAULT.glow, 14, steps=5)
    disc()
    d.fill_path(ctx, d.rgrad(cx, cy - r * 0.3, r * 1.2, pal.rgb("#2e2796"), pal.rgb("#07042a")))
    d.gold_rim(ctx, disc, cy - r, cy + r, pal.DEFAULT, 8)
    for i in range(60):
        a = i * math.pi / 30
        r0 = r * (0.8 if i % 5 == 0 else 0.86)
        ctx.move_to(cx + r0 * math.cos(a), cy + r0 * math.sin(a))
        ctx.line_to(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a))
        d.stroke_path(ctx, d.with_alpha(pal.DEFAULT.rim_light, 0.8 if i % 5 == 0 else 0.35), 3 if i % 5 == 0 else 1.5)


def lives(lost):
    """Three hearts: blue for lives left, red and cracked for lives lost (lost ones on the right)."""
    def paint(ctx, w, h, p):
        for i in range(3):
            cx = w / 2 + (i - 1) * (w / 3)
            gone = i >= 3 - lost
            _heart(ctx, cx, h / 2 + 1, h * 0.42, gone)
    return paint


def _heart(ctx, cx, cy, s, gone):
    ctx.new_path()
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.3, cy, cx - s * 0.8, cy - s * 1.1, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 0.8, cy - s * 1.1, cx + s * 1.3, cy, cx, cy + s * 0.9)
    ctx.close_path()
    fill = (pal.rgb("#ff6b6b"), pal.rgb("#a3121a")) if gone else (pal.rgb("#7fd0ff"), pal.rgb("#1550c8"))
    d.fill_path(ctx, d.vgrad(cy - s, cy + s, *fill), preserve=True)
    d.stroke_path(ctx, pal.WHITE, 2.5)
    if gone:
        ctx.move_to(cx + s * 0.05, cy - s * 0.45)
        ctx.line_to(cx - s * 0.15, cy)
        ctx.line_to(cx + s * 0.15, cy + s * 0.25)
        ctx.line_to(cx - s * 0.02, cy + s * 0.7)
        d.stroke_path(ctx, pal.rgb("#3a0006"), 2.5)
    else:
        ctx.arc(cx - s * 0.4, cy - s * 0.35, s * 0.18, 0, 2 * math.pi)
        d.fill_path(ctx, pal.rgb("#ffffff", 0.7))


# ---------------------------------------------------------------- categories

def subject_board(ctx, w, h, p):
    """The code writes the title (size 50, 400 wide, so on two lines) centred 80 below the top; two rows of
    three tiles."""
    parts.board(ctx, 6, 8, w - 12, h - 14, pal.DEFAULT)
    d.rounded_rect(ctx, 120, 16, w - 240, 128, 30)
    d.fill_path(ctx, pal.rgb("#05031a", 0.35))


def category_tile(key, chosen=False):
    name, glyph, colour = CATEGORIES[key]

    def paint(ctx, w, h, p):
        x, y, bw, bh = 6, 6, w - 12, h - 12

        def path():
            d.rounded_rect(ctx, x, y, bw, bh, 24)
        if chosen:
            d.glow(ctx, path, pal.SAFE_GOLD, 14, steps=5)
        else:
            d.drop_shadow(ctx, path, dy=3, alpha=0.4, spread=3)
        top = d.lighter(colour, 0.45 if chosen else 0.2)
        bottom = d.darker(colour, 0.1 if chosen else 0.45)
        path()
        d.fill_path(ctx, d.vgrad(y, y + bh, top, bottom))
        d.gloss(ctx, path, y, y + bh, 0.3)
        rim = pal.DEFAULT if not chosen else pal.Palette(**{**pal.DEFAULT.__dict__,
                                                            "rim_light": pal.rgb("#ffffff"),
                                                            "rim_dark": pal.rgb("#ffc93c")})
        d.gold_rim(ctx, path, y, y + bh, rim, 7 if chosen else 4)
        glyph(ctx, w / 2, y + bh * 0.40, bh * 0.26)
        size = d.fit_size(ctx, name, 24, bw - 20)
        d.text(ctx, name, w / 2, y + bh * 0.82, size, pal.WHITE, outline=d.darker(colour, 0.6), outline_width=3)
        if chosen:
            ctx.arc(w - 26, 26, 18, 0, 2 * math.pi)
            d.fill_path(ctx, pal.GREEN, preserve=True)
            d.stroke_path(ctx, pal.WHITE, 2.5)
            g.check(ctx, w - 26, 26, 15)
    return paint


def performance_row(ctx, w, h, p):
    """The icon hangs over the left end, the bar (300 x 50) runs from x 85 in its track, the score is
    right-aligned at w - 10."""
    def path():
        d.rounded_rect(ctx, 2, 6, w - 4, h - 12, (h - 12) / 2)
    path()
    d.fill_path(ctx, d.vgrad(6, h - 6, pal.rgb("#2b1f7a", 0.95), pal.rgb("#0d0838", 0.95)))
    d.gold_rim(ctx, path, 6, h - 6, pal.DEFAULT, 3)
    d.rounded_rect(ctx, 85, h / 2 - 25, 300, 50, 25)
    d.fill_path(ctx, pal.rgb("#05031a", 0.7))


def performance_board(ctx, w, h, p):
    """The code puts the title near the top and six rows 130 apart below it."""
    parts.board(ctx, 6, 8, w - 12, h - 14, pal.DEFAULT)
    d.rounded_rect(ctx, 70, 30, w - 140, 100, 30)
    d.fill_path(ctx, pal.rgb("#05031a", 0.35))


# ---------------------------------------------------------------- promotion

def promo_frame(ctx, w, h, p):
    """A frame with a transparent window: the banner is drawn under it."""
    outer = (4, 4, w - 8, h - 8)
    window = (34, 84, w - 68, h - 118)

    def frame_path():
        d.rounded_rect(ctx, *outer, 34)
        d.rounded_rect(ctx, *window, 18)
    ctx.save()
    ctx.set_fill_rule(1)  # even-odd: the window stays open
    frame_path()
    d.fill_path(ctx, d.vgrad(4, h - 4, pal.DEFAULT.panel_top, pal.DEFAULT.panel_bottom))
    ctx.restore()
    d.gold_rim(ctx, lambda: d.rounded_rect(ctx, *outer, 34), 4, h - 4, pal.DEFAULT, 6)
    d.gold_rim(ctx, lambda: d.rounded_rect(ctx, *window, 18), window[1], window[1] + window[3], pal.DEFAULT, 4)
    parts.title_strip(ctx, w / 2, 14, 320, 58, pal.DEFAULT, "HOT GAME", 32)
