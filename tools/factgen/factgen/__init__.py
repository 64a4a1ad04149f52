"""Turns openly licensed fact data into quiz questions."""
