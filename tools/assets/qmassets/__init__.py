"""The generator of the game's shipped pictures, fonts and sounds."""
