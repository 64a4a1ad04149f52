"""Measures texts the way the game's word-wrapping labels lay them out."""

from PIL import ImageFont

DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
QUESTION_SIZE, QUESTION_WIDTH, QUESTION_LINES = 34, 500, 4
ANSWER_SIZE, ANSWER_WIDTH = 32, 360


class Measure:
    """Text widths in DejaVu Sans at the question and answer sizes."""

    def __init__(self, font_path=DEFAULT_FONT):
        basic = ImageFont.Layout.BASIC
        self._question = ImageFont.truetype(font_path, QUESTION_SIZE, layout_engine=basic)
        self._answer = ImageFont.truetype(font_path, ANSWER_SIZE, layout_engine=basic)

    def question_lines(self, text):
        """Lines of a label wrapped at spaces; None when a single word is wider than a line."""
        lines, current = 0, ""
        for word in text.split():
            if self._question.getlength(word) > QUESTION_WIDTH:
                return None
            candidate = f"{current} {word}" if current else word
            if current and self._question.getlength(candidate) > QUESTION_WIDTH:
                lines, current = lines + 1, word
            else:
                current = candidate
        return lines + (1 if current else 0)

    def question_fits(self, text):
        lines = self.question_lines(text)
        return lines is not None and lines <= QUESTION_LINES

    def answer_width(self, text):
        return self._answer.getlength(text)

    def answer_fits(self, text):
        return self.answer_width(text) <= ANSWER_WIDTH
