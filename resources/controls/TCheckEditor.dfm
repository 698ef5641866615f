object CheckEditor: TCheckEditor
  Left = 200
  Top = 120
  Width = 322
  Height = 308
  ActiveControl = edItem
  BorderIcons = []
  Caption = 'Check List Editor'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object clSample: TCheckListBox
    Left = 0
    Top = 0
    Width = 314
    Height = 135
    Align = alClient
    ItemHeight = 13
    TabOrder = 0
    OnClick = clSampleClick
  end
  object paList: TPanel
    Left = 0
    Top = 135
    Width = 314
    Height = 105
    Align = alBottom
    BevelOuter = bvNone
    Caption = 'paList'
    TabOrder = 1
    object paButton: TPanel
      Left = 0
      Top = 0
      Width = 89
      Height = 105
      Align = alLeft
      BevelInner = bvRaised
      BevelOuter = bvLowered
      Caption = 'paButton'
      TabOrder = 0
      object biAdd: TBitBtn
        Left = 6
        Top = 8
        Width = 75
        Height = 25
        Caption = 'Add'
        Enabled = False
        NumGlyphs = 2
        TabOrder = 0
        OnClick = biAddClick
      end
      object biReplace: TBitBtn
        Left = 6
        Top = 40
        Width = 75
        Height = 25
        Caption = 'Replace'
        Enabled = False
        NumGlyphs = 2
        TabOrder = 2
        OnClick = biReplaceClick
      end
      object biRemove: TBitBtn
        Left = 6
        Top = 72
        Width = 75
        Height = 25
        Caption = 'Remove'
        Enabled = False
        NumGlyphs = 2
        TabOrder = 1
        OnClick = biRemoveClick
      end
    end
    object paText: TPanel
      Left = 89
      Top = 0
      Width = 225
      Height = 105
      Align = alClient
      BevelInner = bvRaised
      BevelOuter = bvLowered
      TabOrder = 1
      object laItem: TLabel
        Left = 8
        Top = 16
        Width = 25
        Height = 13
        AutoSize = False
        Caption = 'Item:'
      end
      object edItem: TEdit
        Left = 40
        Top = 8
        Width = 177
        Height = 21
        TabOrder = 0
        OnKeyUp = edItemKeyUp
      end
    end
  end
  object paControl: TPanel
    Left = 0
    Top = 240
    Width = 314
    Height = 41
    Align = alBottom
    BevelInner = bvRaised
    BevelOuter = bvLowered
    TabOrder = 2
    object shNuv: TShape
      Left = 2
      Top = 2
      Width = 48
      Height = 37
      Align = alLeft
      Brush.Color = clTeal
      Pen.Color = clYellow
    end
    object laNuvShadow: TLabel
      Left = 10
      Top = 2
      Width = 41
      Height = 39
      Caption = 'Nv'
      Font.Charset = SYMBOL_CHARSET
      Font.Color = clBlack
      Font.Height = -32
      Font.Name = 'Symbol'
      Font.Style = []
      ParentFont = False
      Transparent = True
    end
    object laNuv: TLabel
      Left = 8
      Top = 0
      Width = 41
      Height = 39
      Caption = 'Nv'
      Font.Charset = SYMBOL_CHARSET
      Font.Color = clYellow
      Font.Height = -32
      Font.Name = 'Symbol'
      Font.Style = []
      ParentFont = False
      Transparent = True
    end
    object biOK: TBitBtn
      Left = 56
      Top = 8
      Width = 75
      Height = 25
      Caption = 'OK'
      ModalResult = 1
      NumGlyphs = 2
      TabOrder = 0
    end
    object biCancel: TBitBtn
      Left = 136
      Top = 8
      Width = 75
      Height = 25
      Kind = bkCancel
      TabOrder = 1
    end
  end
end
