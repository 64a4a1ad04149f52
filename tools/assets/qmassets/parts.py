"""Composite pieces shared by many pictures: boards, buttons, badges, icons."""

import math

from . import draw as d
from . import palette as pal


def board(ctx, x, y, w, h, p, title=None, radius=34, rim=7, title_size=40):
    """A dialog board: shadow, violet (or green) body, gold rim, optional title strip."""
    def path():
        d.rounded_rect(ctx, x, y, w, h, radius)
    d.drop_shadow(ctx, path, dy=6, alpha=0.4)
    path()
    d.fill_path(ctx, d.vgrad(y, y + h, p.panel_top, p.panel_bottom))
    _board_pattern(ctx, path, x, y, w, h, p)
    d.gloss(ctx, path, y, y + h * 0.35, 0.12)
    d.gold_rim(ctx, path, y, y + h, p, rim)
    if title:
        title_strip(ctx, x + w / 2, y + 8, min(w - 80, 460), 64, p, title, title_size)
    if p.snow:
        d.snow_cap(ctx, x + radius * 0.4, y + 2, w - radius * 0.8, 18, seed=int(w + h))
        d.holly(ctx, x + 46, y + 14, 26)


def _board_pattern(ctx, path, x, y, w, h, p):
    """Faint diagonal light beams (default) or falling flakes (Christmas) inside the board."""
    ctx.save()
    path()
    ctx.clip()
    if p.snow:
        ctx.translate(x, y)
        d.scatter_snow(ctx, w, h, int(w * h / 9000), seed=int(w * 3 + h), size=(1.5, 4))
    else:
        cx = x + w / 2
        ctx.arc(cx, y, max(w, h) * 0.9, 0, 2 * math.pi)
        d.fill_path(ctx, d.rgrad(cx, y, max(w, h) * 0.9, d.with_alpha(p.glow, 0.35), d.with_alpha(p.glow, 0.0)))
    ctx.restore()


def title_strip(ctx, cx, top, w, h, p, label, size):
    """The ribbon that carries a board's title."""
    x = cx - w / 2

    def path():
        d.lozenge(ctx, x, top, w, h, h * 0.45)
    path()
    d.fill_path(ctx, d.vgrad(top, top + h, p.button_top, p.button_bottom))
    d.gloss(ctx, path, top, top + h, 0.3)
    d.gold_rim(ctx, path, top, top + h, p, 4)
    size = d.fit_size(ctx, label, size, w - h * 1.2)
    d.text(ctx, label, cx, top + h / 2, size, p.text, outline=d.darker(p.button_bottom, 0.5), outline_width=3)


def pill_button(ctx, w, h, p, label, pressed=False, icon=None, fill=None, label_size=None, radius=None):
    """A main-menu style button: rounded pill, gradient body, gold rim, icon on the left."""
    top, bottom = fill or ((p.pressed_top, p.pressed_bottom) if pressed else (p.button_top, p.button_bottom))
    inset = 6
    off = 3 if pressed else 0
    x, y, bw, bh = inset, inset + off, w - 2 * inset, h - 2 * inset - 4

    def path():
        d.rounded_rect(ctx, x, y, bw, bh, radius or bh / 2)
    if not pressed:
        d.drop_shadow(ctx, path, dy=4, alpha=0.45, spread=3)
    path()
    d.fill_path(ctx, d.vgrad(y, y + bh, top, bottom))
    d.gloss(ctx, path, y, y + bh, 0.12 if pressed else 0.32)
    d.gold_rim(ctx, path, y, y + bh, p, 5)
    icon_space = 0
    if icon:
        r = bh * 0.36
        icx, icy = x + bh * 0.55, y + bh / 2
        ctx.arc(icx, icy, r, 0, 2 * math.pi)
        d.fill_path(ctx, d.rgrad(icx, icy - r * 0.3, r * 1.2, d.lighter(p.accent, 0.4), p.rim_dark))
        ctx.arc(icx, icy, r, 0, 2 * math.pi)
        d.stroke_path(ctx, d.darker(p.rim_dark, 0.4), 2)
        icon(ctx, icx, icy, r * 0.78)
        icon_space = bh * 0.55
    size = label_size or d.fit_size(ctx, label, int(bh * 0.42), bw - 2 * icon_space - 30)
    d.text(ctx, label, w / 2 + icon_space * 0.35, y + bh / 2, size, p.text,
           outline=d.darker(bottom, 0.55), outline_width=4)
    if p.snow:
        ends = radius or bh / 2
        d.snow_cap(ctx, x + ends * 0.9, y + 1, bw - ends * 1.8, 12, seed=len(label) + int(pressed))


def round_button(ctx, w, h, p, glyph, pressed=False):
    """A round icon button of the menu's bottom row."""
    cx, cy = w / 2, h / 2 + (2 if pressed else 0)
    r = min(w, h) / 2 - 8
    top, bottom = (p.pressed_top, p.pressed_bottom) if pressed else (p.button_top, p.button_bottom)

    def path():
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    if not pressed:
        d.drop_shadow(ctx, path, dy=4, alpha=0.45, spread=3)
    path()
    d.fill_path(ctx, d.vgrad(cy - r, cy + r, top, bottom))
    d.gloss(ctx, path, cy - r, cy + r, 0.3)
    d.gold_rim(ctx, path, cy - r, cy + r, p, 5)
    glyph(ctx, cx, cy, r * 0.6)
    if p.snow:
        d.snow_cap(ctx, cx - r * 0.7, cy - r * 0.78, r * 1.4, 11, seed=int(r))


def oval_icon(ctx, w, h, p, glyph, disabled=False):
    """A lifeline button: an oval with a gold rim and a symbol; greyed and crossed when used."""
    cx, cy = w / 2, h / 2
    rx, ry = w / 2 - 5, h / 2 - 5

    def path():
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.new_sub_path()
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
    top, bottom = pal.DISABLED if disabled else (p.button_top, p.button_bottom)
    path()
    d.fill_path(ctx, d.vgrad(cy - ry, cy + ry, top, bottom))
    d.gloss(ctx, path, cy - ry, cy + ry, 0.1 if disabled else 0.3)
    if disabled:
        rim = pal.Palette(**{**p.__dict__, "rim_light": pal.DISABLED_RIM[0], "rim_dark": pal.DISABLED_RIM[1]})
        d.gold_rim(ctx, path, cy - ry, cy + ry, rim, 4)
    else:
        d.gold_rim(ctx, path, cy - ry, cy + ry, p, 4)
    ctx.save()
    if disabled:
        ctx.push_group()
    glyph(ctx, cx, cy, ry * 0.62)
    if disabled:
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.6)
    ctx.restore()
    if p.snow:
        d.snow_cap(ctx, cx - rx * 0.55, cy - ry + 1, rx * 1.1, 9, seed=int(rx))
    if disabled:
        _used_badge(ctx, cx + rx * 0.66, cy + ry * 0.42, ry * 0.36)


def _used_badge(ctx, cx, cy, r):
    """The small red cross that marks a lifeline as used, leaving its symbol readable."""
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    d.fill_path(ctx, d.vgrad(cy - r, cy + r, pal.rgb("#ff5a5f"), pal.rgb("#a3121a")), preserve=True)
    d.stroke_path(ctx, pal.WHITE, 2)
    ctx.save()
    ctx.set_line_cap(1)
    k = r * 0.45
    ctx.move_to(cx - k, cy - k)
    ctx.line_to(cx + k, cy + k)
    ctx.move_to(cx + k, cy - k)
    ctx.line_to(cx - k, cy + k)
    d.stroke_path(ctx, pal.WHITE, r * 0.32)
    ctx.restore()


def answer_shape(ctx, w, h, fill, p):
    """The answer and question lozenge with its side wires."""
    y0, bh = 6, h - 12
    x0, bw = 14, w - 28

    def path():
        d.lozenge(ctx, x0, y0, bw, bh, bh * 0.45)
    ctx.move_to(0, h / 2)
    ctx.line_to(w, h / 2)
    d.stroke_path(ctx, d.with_alpha(p.rim_dark, 0.9), 3)
    d.glow(ctx, path, fill[0], 12, steps=5)
    path()
    d.fill_path(ctx, d.vgrad(y0, y0 + bh, fill[0], fill[1], fill[0]))
    d.gloss(ctx, path, y0, y0 + bh, 0.28)
    d.gold_rim(ctx, path, y0, y0 + bh, p, 4)


def letter_badge(ctx, w, h, letter):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    d.fill_path(ctx, d.rgrad(cx - r * 0.3, cy - r * 0.4, r * 1.5, pal.rgb("#fff4c2"), pal.rgb("#e0a526"), pal.rgb("#8a5a0c")))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    d.stroke_path(ctx, pal.rgb("#5a3a06"), 2.5)
    ctx.arc(cx, cy, r - 5, 0, 2 * math.pi)
    d.stroke_path(ctx, d.with_alpha(pal.WHITE, 0.6), 1.5)
    d.text(ctx, letter, cx, cy + 1, r * 1.15, pal.rgb("#1a1060"), shadow=False)


def avatar(ctx, w, h, look):
    """A friendly round face; `look` picks skin, hair, shirt and backdrop."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4

    def disc():
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    disc()
    d.fill_path(ctx, d.rgrad(cx, cy - r * 0.3, r * 1.3, d.lighter(look["back"], 0.35), look["back"]))
    ctx.save()
    disc()
    ctx.clip()
    _person(ctx, cx, cy, r, look)
    ctx.restore()
    disc()
    gold = pal.DEFAULT
    d.gold_rim(ctx, disc, cy - r, cy + r, gold, 6)


def _person(ctx, cx, cy, r, look):
    # shoulders
    ctx.save()
    ctx.translate(cx, cy + r * 0.95)
    ctx.scale(r * 0.78, r * 0.55)
    ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
    ctx.restore()
    ctx.close_path()
    d.fill_path(ctx, d.vgrad(cy + r * 0.4, cy + r, d.lighter(look["shirt"], 0.2), look["shirt"]))
    # neck and head
    hx, hy, hr = cx, cy - r * 0.08, r * 0.42
    ctx.rectangle(cx - hr * 0.32, hy + hr * 0.6, hr * 0.64, hr * 0.6)
    d.fill_path(ctx, d.darker(look["skin"], 0.12))
    if look.get("long_hair"):
        ctx.save()
        ctx.translate(hx, hy + hr * 0.3)
        ctx.scale(hr * 1.18, hr * 1.3)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        d.fill_path(ctx, look["hair"])
    ctx.arc(hx, hy, hr, 0, 2 * math.pi)
    d.fill_path(ctx, d.rgrad(hx - hr * 0.3, hy - hr * 0.3, hr * 1.4, d.lighter(look["skin"], 0.15), look["skin"]))
    # hair on top
    ctx.save()
    ctx.arc(hx, hy, hr * 1.04, math.pi * 1.02, math.pi * 1.98)
    ctx.curve_to(hx + hr * 0.6, hy - hr * 0.45, hx - hr * 0.2, hy - hr * 0.2, hx - hr * 1.02, hy - hr * 0.1)
    ctx.close_path()
    d.fill_path(ctx, look["hair"])
    ctx.restore()
    # eyes, cheeks and smile
    for side in (-1, 1):
        ctx.arc(hx + side * hr * 0.36, hy + hr * 0.05, hr * 0.1, 0, 2 * math.pi)
        d.fill_path(ctx, pal.rgb("#2a1a12"))
        ctx.arc(hx + side * hr * 0.36 + hr * 0.03, hy + hr * 0.02, hr * 0.035, 0, 2 * math.pi)
        d.fill_path(ctx, pal.WHITE)
        ctx.arc(hx + side * hr * 0.55, hy + hr * 0.35, hr * 0.12, 0, 2 * math.pi)
        d.fill_path(ctx, pal.rgb("#ff7a8a", 0.45))
    ctx.arc(hx, hy + hr * 0.28, hr * 0.34, 0.15 * math.pi, 0.85 * math.pi)
    ctx.set_line_cap(1)
    d.stroke_path(ctx, pal.rgb("#7a2a22"), hr * 0.09)
    if look.get("glasses"):
        for side in (-1, 1):
            ctx.arc(hx + side * hr * 0.36, hy + hr * 0.05, hr * 0.22, 0, 2 * math.pi)
            d.stroke_path(ctx, pal.rgb("#222222"), hr * 0.06)
        ctx.move_to(hx - hr * 0.14, hy + hr * 0.02)
        ctx.line_to(hx + hr * 0.14, hy + hr * 0.02)
        d.stroke_path(ctx, pal.rgb("#222222"), hr * 0.06)
