"""The recipe kinds that draw: each composes SVG, which rsvg-convert renders."""
