object KeyForm: TKeyForm
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'Keys'
  ClientHeight = 200
  ClientWidth = 300
  Color = clSilver
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  OnKeyDown = FormKeyDown
  OnKeyPress = FormKeyPress
  OnKeyUp = FormKeyUp
  object laTitle: TLabel
    Left = 8
    Top = 8
    Width = 100
    Height = 13
    Caption = 'A window with nothing to focus'
  end
end
