"""Builds the shipped question banks from the text sources in content/."""
